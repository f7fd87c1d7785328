#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "colour/contrast.h"
#include "window/form/colour_bar.h"
#include "window/form/colour_conversion.h"
#include "window/form/form1.h"
#include "window/form/layout.h"
#include "window/form/swatch.h"
#include "window/form/tests/announced.h"
#include "window/form/tests/shown_report.h"

Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(FailureKind)

namespace {

// Any run of a handler ends by rewriting Text4 or by a report, so a marker left in Text4 and no
// report show that nothing of the program ran.
const QString kUntouched = QStringLiteral("untouched");
const QPoint kBackgroundPoint(layout::kBackgroundPoint.x, layout::kBackgroundPoint.y);

QRect ToQRect(const layout::Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

QPoint SliderCentre(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  return bar->style()
      ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
      .center();
}

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Form1> form_;
  std::vector<Failure> reports_;
  QPalette defaultPalette_;
  QFont defaultFont_;
  QString defaultStyle_;

  template <class Widget>
  Widget* Find(const char* name) {
    auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
      qFatal("no %s", name);
    }
    return widget;
  }
  QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
  QScrollBar* Bar(const char* name) { return Find<QScrollBar>(name); }
  // Colours as painted, read back from the rendered window.
  QColor PixelAt(const QPoint& point) { return form_->grab().toImage().pixelColor(point); }
  QColor SwatchColour() { return PixelAt(Find<QWidget>("Picture1")->geometry().center()); }
  QColor WindowBackground() { return PixelAt(kBackgroundPoint); }
  void MarkUntouched() { Box("Text4")->setText(kUntouched); }
  void ExpectNothingRan() {
    QCOMPARE(Box("Text4")->text(), kUntouched);
    QCOMPARE(reports_.size(), std::size_t{0});
  }

 private slots:
  void init() {
    reports_.clear();
    QTestAccessibility::clearEvents();
    form_ = std::make_unique<Form1>(
        [this](QWidget*, const Failure& failure) { reports_.push_back(failure); });
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void cleanup() {
    form_.reset();
    qApp->setStyleSheet(QString());
    if (QApplication::style()->name() != defaultStyle_) {
      QApplication::setStyle(defaultStyle_);
    }
    QApplication::setPalette(defaultPalette_);
    QApplication::setFont(defaultFont_);
  }
  void initTestCase() {
    RecordAccessibilityEvents();
    defaultPalette_ = QApplication::palette();
    defaultFont_ = QApplication::font();
    defaultStyle_ = QApplication::style()->name();
  }

  // A new window under whatever theme the test has just set for the application.
  void Rebuild() {
    form_.reset();
    init();
  }

  void Apply(const QString& red, const QString& green, const QString& blue) {
    Box("Text1")->setText(red);
    Box("Text2")->setText(green);
    Box("Text3")->setText(blue);
    QTest::mouseClick(Find<QWidget>("Command1"), Qt::LeftButton);
  }

  void windowIsFixedAndTitled() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(form_->size(), QSize(layout::kWindowWidth, layout::kWindowHeight));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QCOMPARE(form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 12);
  }

  void geometry_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Picture1") << "Swatch" << ToQRect(layout::kPicture1);
    QTest::newRow("Text1") << "QLineEdit" << ToQRect(layout::kText1);
    QTest::newRow("Text2") << "QLineEdit" << ToQRect(layout::kText2);
    QTest::newRow("Text3") << "QLineEdit" << ToQRect(layout::kText3);
    QTest::newRow("Command1") << "ApplyButton" << ToQRect(layout::kCommand1);
    QTest::newRow("Label1") << "QLabel" << ToQRect(layout::kLabel1);
    QTest::newRow("Label2") << "QLabel" << ToQRect(layout::kLabel2);
    QTest::newRow("Label3") << "QLabel" << ToQRect(layout::kLabel3);
    QTest::newRow("HScroll1") << "ColourBar" << ToQRect(layout::kHScroll1);
    QTest::newRow("HScroll2") << "ColourBar" << ToQRect(layout::kHScroll2);
    QTest::newRow("HScroll3") << "ColourBar" << ToQRect(layout::kHScroll3);
    QTest::newRow("Text4") << "QLineEdit" << ToQRect(layout::kText4);
  }
  void geometry() {
    QFETCH(QString, className);
    QFETCH(QRect, rect);
    QWidget* widget = Find<QWidget>(QTest::currentDataTag());
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->geometry(), rect);
  }

  void barsAreDrawnAboveTheirCaptions_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("caption");
    QTest::newRow("red") << "HScroll1"
                         << "Label1";
    QTest::newRow("green") << "HScroll2"
                           << "Label2";
    QTest::newRow("blue") << "HScroll3"
                          << "Label3";
  }
  void barsAreDrawnAboveTheirCaptions() {
    QFETCH(QString, bar);
    QFETCH(QString, caption);
    // The bar starts inside its caption's box.
    const QRect overlap =
        Bar(qPrintable(bar))->geometry().intersected(Find<QLabel>(qPrintable(caption))->geometry());
    QVERIFY(!overlap.isEmpty());
    QCOMPARE(form_->childAt(overlap.center())->objectName(), bar);
  }

  void startsWithTheTableValues() {
    for (const char* name : {"Text1", "Text2", "Text3"}) {
      QCOMPARE(Box(name)->text(), QStringLiteral("0"));
    }
    QCOMPARE(Box("Text4")->text(), QString());
    for (const char* name : {"HScroll1", "HScroll2", "HScroll3"}) {
      QCOMPARE(Bar(name)->value(), 0);
      QCOMPARE(Bar(name)->minimum(), 0);
      QCOMPARE(Bar(name)->maximum(), 255);
      QCOMPARE(Bar(name)->orientation(), Qt::Horizontal);
    }
    QCOMPARE(Find<QLabel>("Label1")->text(), QStringLiteral("赤"));
    QCOMPARE(Find<QLabel>("Label2")->text(), QStringLiteral("緑"));
    QCOMPARE(Find<QLabel>("Label3")->text(), QStringLiteral("青"));
    auto* command1 = Find<QPushButton>("Command1");
    QCOMPARE(command1->text(), QStringLiteral("Command1"));
    QVERIFY(!command1->isDefault());
    QVERIFY(!command1->autoDefault());
    // Not the black the three zeros would give: nothing is applied at start.
    QCOMPARE(SwatchColour(), WindowBackground());
    QVERIFY(SwatchColour() != QColor(Qt::black));
    QCOMPARE(Find<Swatch>("Picture1")->Colour(), std::nullopt);
  }

  void commandAppliesTheTypedValues_data() {
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<QString>("code");
    QTest::newRow("start-up zeros") << "0"
                                    << "0"
                                    << "0" << QColor(0, 0, 0) << "000000";
    QTest::newRow("orange") << "255"
                            << "128"
                            << "0" << QColor(255, 128, 0) << "FF8000";
    QTest::newRow("over 255 shows 255, keeps digits") << "300"
                                                      << "0"
                                                      << "0" << QColor(255, 0, 0) << "12C0000";
  }
  void commandAppliesTheTypedValues() {
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QFETCH(QColor, swatch);
    QFETCH(QString, code);
    for (auto [name, text] : {std::pair{"Text1", red}, {"Text2", green}, {"Text3", blue}}) {
      Box(name)->clear();
      QTest::keyClicks(Box(name), text);
    }
    QTest::keyClicks(Box("Text4"), QStringLiteral("typed"));
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(SwatchColour(), swatch);
    QCOMPARE(Box("Text4")->text(), code);
    QCOMPARE(Bar("HScroll1")->value(), 0);
    QCOMPARE(reports_.size(), std::size_t{0});
  }

  void barKeysAreFinishedChanges_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("right adds a step") << 10 << int(Qt::Key_Right) << 11;
    QTest::newRow("up adds a step") << 10 << int(Qt::Key_Up) << 11;
    QTest::newRow("left takes a step") << 10 << int(Qt::Key_Left) << 9;
    QTest::newRow("down takes a step") << 10 << int(Qt::Key_Down) << 9;
    QTest::newRow("page up adds a page") << 10 << int(Qt::Key_PageUp) << 20;
    QTest::newRow("page down takes a page") << 20 << int(Qt::Key_PageDown) << 10;
    QTest::newRow("home goes to 0") << 100 << int(Qt::Key_Home) << 0;
    QTest::newRow("end goes to 255") << 0 << int(Qt::Key_End) << 255;
    QTest::newRow("right stops at 255") << 255 << int(Qt::Key_Right) << 255;
  }
  void barKeysAreFinishedChanges() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QScrollBar* bar = Bar("HScroll2");
    bar->setValue(start);
    bar->setFocus();
    MarkUntouched();
    QTest::keyClick(bar, Qt::Key(key));
    QCOMPARE(bar->value(), expected);
    QCOMPARE(Box("Text2")->text(), QString::number(expected));
    QCOMPARE(SwatchColour(), QColor(0, expected, 0));
    if (expected == start) {
      ExpectNothingRan();  // no change, no notification
    } else {
      QCOMPARE(Box("Text4")->text(),
               QStringLiteral("00%1000").arg(expected, 2, 16, QChar('0')).toUpper());
    }
  }

  void endKeyOnRedMakesPureRed() {
    Bar("HScroll1")->setFocus();
    QTest::keyClick(Bar("HScroll1"), Qt::Key_End);
    QCOMPARE(Box("Text1")->text(), QStringLiteral("255"));
    QCOMPARE(SwatchColour(), QColor(255, 0, 0));
    QCOMPARE(Box("Text4")->text(), QStringLiteral("FF0000"));
  }

  void barChangeTakesTheOtherBoxesAsTheyStand() {
    QTest::keyClicks(Box("Text2"), QStringLiteral("128"));  // "0128", never applied
    Bar("HScroll3")->setFocus();
    QTest::keyClick(Bar("HScroll3"), Qt::Key_Right);
    QCOMPARE(Box("Text3")->text(), QStringLiteral("1"));
    QCOMPARE(Box("Text4")->text(), QStringLiteral("008001"));
    QCOMPARE(SwatchColour(), QColor(0, 128, 1));
    QCOMPARE(Bar("HScroll2")->value(), 0);
  }

  void troughClickIsAFinishedChange() {
    QScrollBar* bar = Bar("HScroll1");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 20, bar->height() / 2));
    QCOMPARE(bar->value(), bar->pageStep());
    QCOMPARE(Box("Text1")->text(), QString::number(bar->pageStep()));
    QVERIFY(bar->hasFocus());
  }

  void thumbDragRunsNothingUntilRelease() {
    QScrollBar* bar = Bar("HScroll1");
    MarkUntouched();
    const QPoint thumb = SliderCentre(bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + QPoint(60, 0));
    QVERIFY(bar->sliderPosition() > 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(Box("Text1")->text(), QStringLiteral("0"));
    ExpectNothingRan();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(60, 0));
    QVERIFY(bar->value() > 0);
    QCOMPARE(Box("Text1")->text(), QString::number(bar->value()));
    QCOMPARE(SwatchColour(), QColor(bar->value(), 0, 0));
  }

  void otherNotificationsRunNothing() {
    MarkUntouched();
    QTest::keyClicks(Box("Text1"), QStringLiteral("12"));
    QTest::keyClick(Box("Text1"), Qt::Key_Return);
    QTest::keyClick(Box("Text4"), Qt::Key_Enter);
    QTest::mouseClick(Find<QLabel>("Label1"), Qt::LeftButton);
    QTest::mouseClick(Find<QWidget>("Picture1"), Qt::LeftButton);
    QCOMPARE(Box("Text1")->text(), QStringLiteral("012"));
    QCOMPARE(Bar("HScroll1")->value(), 0);
    QCOMPARE(SwatchColour(), WindowBackground());
    ExpectNothingRan();
  }

  void tabVisitsTheControlsInOrder() {
    Box("Text1")->setFocus();
    const QStringList expected = {"Text2",    "Text3",    "Command1", "HScroll1",
                                  "HScroll2", "HScroll3", "Text4",    "Text1"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    for (const char* name : {"Label1", "Label2", "Label3"}) {
      QCOMPARE(Find<QLabel>(name)->focusPolicy(), Qt::NoFocus);
    }
  }

  void accessibleNamesSayWhatEachControlHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("HScroll1") << "Red";
    QTest::newRow("HScroll2") << "Green";
    QTest::newRow("HScroll3") << "Blue";
    QTest::newRow("Text1") << "Red value";
    QTest::newRow("Text2") << "Green value";
    QTest::newRow("Text3") << "Blue value";
    QTest::newRow("Text4") << "Colour code";
    QTest::newRow("Picture1") << "Colour swatch";
  }
  void accessibleNamesSayWhatEachControlHolds() {
    QFETCH(QString, name);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Find<QWidget>(QTest::currentDataTag()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
  }

  // A screen reader builds the line it speaks from the attribute runs: each must cover the text.
  void boxesReportOneAttributeRunOverTheWholeText_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("a single digit") << "Text1"
                                    << "0";
    QTest::newRow("three digits") << "Text2"
                                  << "255";
    QTest::newRow("a code") << "Text4"
                            << "FF8000";
    QTest::newRow("empty") << "Text4"
                           << "";
  }
  void boxesReportOneAttributeRunOverTheWholeText() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    Box(qPrintable(box))->setText(text);
    QAccessibleTextInterface* accessible =
        QAccessible::queryAccessibleInterface(Box(qPrintable(box)))->textInterface();
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(0, accessible->characterCount()), text);
    for (int offset = 0; offset <= text.size(); ++offset) {
      int start = -1;
      int end = -1;
      accessible->attributes(offset, &start, &end);
      QCOMPARE(start, 0);
      QCOMPARE(end, text.size());
    }
  }

  void boxesKeepWhatQtOffersAssistiveTechnology() {
    QLineEdit* box = Box("Text2");
    box->setText(QStringLiteral("128"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Green value"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("128"));
    QCOMPARE(accessible->parent()->object(), form_.get());
    QVERIFY(accessible->state().editable);
    accessible->textInterface()->setSelection(0, 1, 3);
    QCOMPARE(box->selectedText(), QStringLiteral("28"));
    accessible->textInterface()->setCursorPosition(1);
    QCOMPARE(accessible->textInterface()->cursorPosition(), 1);
    accessible->editableTextInterface()->insertText(0, QStringLiteral("9"));
    QCOMPARE(box->text(), QStringLiteral("9128"));
  }

  // Heard wherever the focus is, after each apply and only then: not after a bar's step, whose
  // value is heard already, nor after a failure, whose message is.
  void eachApplyIsAnnouncedOnce() {
    Bar("HScroll1")->setFocus();
    QTest::keyClick(Bar("HScroll1"), Qt::Key_End);
    QCOMPARE(Announced(), QStringList());
    const QString applied = QStringLiteral("Red 255, green 0, blue 0: colour code FF0000");
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Announced(), QStringList{applied});
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Announced(), (QStringList{applied, applied}));
    QTestAccessibility::clearEvents();
    Box("Text2")->setText(QStringLiteral("abc"));
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(reports_.size(), std::size_t{1});
    QCOMPARE(Announced(), QStringList());
  }

  // A screen reader's review of the window reads what shows: after applies it meets the twelve
  // controls and nothing that could tell an old colour.
  void aReviewMeetsOnlyTheControlsAfterAnApply() {
    Apply("255", "128", "0");
    Apply("1", "128", "0");
    QCOMPARE(Announced().size(), 2);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QStringList shown;
    for (int i = 0; i < window->childCount(); ++i) {
      if (!window->child(i)->state().invisible) {
        shown << window->child(i)->object()->objectName();
      }
    }
    shown.sort();
    QCOMPARE(shown, (QStringList{"Command1", "HScroll1", "HScroll2", "HScroll3", "Label1", "Label2",
                                 "Label3", "Picture1", "Text1", "Text2", "Text3", "Text4"}));
  }

  // What a review of the window reads on the swatch's line: what it is, then its colour.
  void theSwatchReviewLineNamesItAndItsColour() {
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(Find<Swatch>("Picture1"))->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()),
             QStringLiteral("Colour swatch: No colour has been applied yet."));
    Apply("255", "128", "0");
    Apply("1", "128", "0");
    QCOMPARE(text->text(0, text->characterCount()),
             QStringLiteral("Colour swatch: Red 1, green 128, blue 0: colour code 018000"));
  }

  void failuresReachTheReport_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<Control>("control");
    QTest::newRow("letters") << "Text1"
                             << "abc" << FailureKind::NotANumber << Control::Text1;
    QTest::newRow("empty") << "Text2"
                           << "" << FailureKind::NotANumber << Control::Text2;
    QTest::newRow("too big") << "Text3"
                             << "40000" << FailureKind::OutOfRange << Control::Text3;
    QTest::newRow("negative") << "Text2"
                              << "-1" << FailureKind::InvalidArgument << Control::Text2;
  }
  void failuresReachTheReport() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(FailureKind, kind);
    QFETCH(Control, control);
    Box(qPrintable(box))->setText(text);
    MarkUntouched();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(reports_.size(), std::size_t{1});
    QCOMPARE(reports_.front().kind, kind);
    QCOMPARE(reports_.front().control, control);
    QCOMPARE(Box("Text4")->text(), kUntouched);
  }

  void hostileTextGivesItsKind_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<FailureKind>("kind");
    QTest::newRow("bold markup") << "<b>x</b>" << FailureKind::NotANumber;
    QTest::newRow("image markup") << "<img src=\"file:///etc/passwd\">" << FailureKind::NotANumber;
    QTest::newRow("megabyte of digits") << QString(1 << 20, QChar('9')) << FailureKind::OutOfRange;
    QTest::newRow("control characters")
        << QStringLiteral("1\x01\x1b[2J") << FailureKind::NotANumber;
    QTest::newRow("direction mark inside the number")
        << QStringLiteral("1\u200F2") << FailureKind::NotANumber;
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E21") << FailureKind::NotANumber;
  }
  void hostileTextGivesItsKind() {
    QFETCH(QString, text);
    QFETCH(FailureKind, kind);
    Box("Text1")->setText(text);
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(reports_.size(), std::size_t{1});
    QCOMPARE(reports_.front(), (Failure{kind, Control::Text1}));
  }

  void barFailureIsReportedOnceAfterItsBoxIsWritten() {
    Box("Text2")->clear();
    Bar("HScroll1")->setFocus();
    QTest::keyClick(Bar("HScroll1"), Qt::Key_End);
    QCOMPARE(Box("Text1")->text(), QStringLiteral("255"));
    QCOMPARE(reports_.size(), std::size_t{1});
    QCOMPARE(reports_.front(), (Failure{FailureKind::NotANumber, Control::Text2}));
  }

  void afterAFailureNoNotificationRunsAHandler() {
    Box("Text2")->clear();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(reports_.size(), std::size_t{1});
    reports_.clear();
    Box("Text2")->setText(QStringLiteral("0"));
    MarkUntouched();
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    Bar("HScroll3")->setFocus();
    QTest::keyClick(Bar("HScroll3"), Qt::Key_End);
    QCOMPARE(Box("Text3")->text(), QStringLiteral("0"));
    ExpectNothingRan();
  }

  void heldArrowStopsRepeatingUnderTheReport() {
    form_.reset();
    QScrollBar* bar = nullptr;
    int reports = 0;
    int valueAtReport = 0;
    // Like the real message box, the report runs its own event loop; the held arrow would repeat
    // there many times over within this wait, were it still repeating.
    Form1 form([&](QWidget*, const Failure&) {
      ++reports;
      valueAtReport = bar->value();
      QVERIFY(!QTest::qWaitFor([&] { return bar->value() != valueAtReport; }, 1500));
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    bar = form.findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    form.findChild<QLineEdit*>(QStringLiteral("Text2"))->clear();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    QCOMPARE(reports, 1);
    QCOMPARE(valueAtReport, 1);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(form.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("1"));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
  }

  void controlOperationsOnTheWrongKindOfControlFail() {
    QCOMPARE(form_->GetText(Control::HScroll1), std::nullopt);
    QVERIFY(!form_->SetText(Control::Picture1, "x"));
    QCOMPARE(form_->GetValue(Control::Text1), std::nullopt);
    QVERIFY(!form_->SetBackColour(0x01000000));
  }

  void fatalReportShowsThePlainTextMessage() {
    const ShownReport shown =
        ShowAndDismissReport(form_.get(), {FailureKind::OutOfRange, Control::Text3});
    QCOMPARE(shown.title, QStringLiteral("Form1"));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.format, Qt::PlainText);
    QVERIFY2(shown.text.contains(QStringLiteral("out of range")), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QStringLiteral("青 (Text3)")), qPrintable(shown.text));
    QCOMPARE(shown.informative, QStringLiteral("colour-mixer ends when you close this message."));
  }

  void swatchShowsItsColourUnderAnyTheme_data() {
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QColor>("window");
    QTest::newRow("default palette") << QString() << QColor();
    QTest::newRow("dark palette") << QString() << QColor(0x2b, 0x2b, 0x2b);
    QTest::newRow("light palette") << QString() << QColor(0xf4, 0xf4, 0xf4);
    QTest::newRow("style sheet") << "QWidget { background-color: #2b2b2b; }" << QColor();
  }
  void swatchShowsItsColourUnderAnyTheme() {
    QFETCH(QString, styleSheet);
    QFETCH(QColor, window);
    if (window.isValid()) {
      QApplication::setPalette(QPalette(window));
    }
    qApp->setStyleSheet(styleSheet);
    Rebuild();
    const QColor background = WindowBackground();
    const QRect swatch = Find<QWidget>("Picture1")->geometry();
    const auto expectVisibleEdge = [&] {
      const QImage image = form_->grab().toImage();
      // Every pixel of the edge, on all four sides, against the window around it.
      for (int inset = 0; inset < Swatch::kEdgeWidth; ++inset) {
        const QRect ring = swatch.adjusted(inset, inset, -inset, -inset);
        for (const QPoint point :
             {ring.topLeft(), ring.topRight(), ring.bottomLeft(), ring.bottomRight(),
              QPoint(ring.center().x(), ring.top()), QPoint(ring.center().x(), ring.bottom()),
              QPoint(ring.left(), ring.center().y()), QPoint(ring.right(), ring.center().y())}) {
          const double contrast = Contrast(ToRgb(image.pixelColor(point)), ToRgb(background));
          QVERIFY2(
              contrast >= 3.0,
              qPrintable(
                  QStringLiteral("%1:1 at %2,%3").arg(contrast).arg(point.x()).arg(point.y())));
        }
      }
    };
    QCOMPARE(SwatchColour(), background);
    expectVisibleEdge();
    Apply("255", "128", "0");
    QCOMPARE(Box("Text4")->text(), QStringLiteral("FF8000"));
    QCOMPARE(SwatchColour(), QColor(255, 128, 0));
    expectVisibleEdge();
  }

  void wheelMovesABarTheWayItPoints_data() {
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("direction");
    QTest::newRow("wheel up") << QPoint(0, 120) << false << 1;
    QTest::newRow("wheel down") << QPoint(0, -120) << false << -1;
    // Qt gives a movement to the right a negative x.
    QTest::newRow("tilt right") << QPoint(-120, 0) << false << 1;
    QTest::newRow("tilt left") << QPoint(120, 0) << false << -1;
    QTest::newRow("mostly sideways swipe right") << QPoint(-120, 40) << false << 1;
    // Natural scrolling has turned the deltas round already; they are followed as delivered.
    QTest::newRow("natural scrolling, delta up") << QPoint(0, 120) << true << 1;
    QTest::newRow("natural scrolling, delta right") << QPoint(-120, 0) << true << 1;
  }
  void wheelMovesABarTheWayItPoints() {
    QFETCH(QPoint, angle);
    QFETCH(bool, inverted);
    QFETCH(int, direction);
    ColourBar* bar = Find<ColourBar>("HScroll2");
    bar->setValue(100);
    const QPointF at = QRectF(bar->rect()).center();
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, inverted);
    QApplication::sendEvent(bar, &wheel);
    const int step = QApplication::wheelScrollLines() * bar->singleStep();
    QCOMPARE(bar->value(), 100 + direction * step);
    QCOMPARE(Box("Text2")->text(), QString::number(bar->value()));
  }

  void focusStandsOutOnEveryControlThatTakesIt_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    QPalette paleHighlight(QColor(0xef, 0xf0, 0xf1));
    paleHighlight.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    QPalette highContrast(Qt::black, Qt::white);
    highContrast.setColor(QPalette::Highlight, Qt::black);
    const std::pair<const char*, QPalette> palettes[] = {
        {"default palette", QPalette()},
        {"dark palette", QPalette(QColor(0x2b, 0x2b, 0x2b))},
        {"light palette", QPalette(QColor(0xf4, 0xf4, 0xf4))},
        {"highlight too pale for the window", paleHighlight},
        {"black on white", highContrast},
    };
    for (const char* style : {"", "Fusion", "Breeze"}) {
      for (const auto& [name, palette] : palettes) {
        QTest::addRow("%s, %s", *style ? style : "default style", name) << style << palette;
      }
    }
  }
  // From the rendered window: all round the focused control, just outside it, the focus stands
  // out at least 3:1 from the window's background and from the same pixels while unfocused.
  void focusStandsOutOnEveryControlThatTakesIt() {
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    if (!style.isEmpty()) {
      if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
        QSKIP(qPrintable(style + " is not installed for this Qt (KDE's packages bring it)"));
      }
      QApplication::setStyle(style);
    }
    if (palette != QPalette()) {
      QApplication::setPalette(palette);
    }
    Rebuild();
    const QColor background = WindowBackground();
    // Moved with Tab, as a keyboard user does: styles show some focus only after a key moved it.
    Box("Text1")->setFocus();
    const QStringList focusable = {"Text2",    "Text3",    "Command1", "HScroll1",
                                   "HScroll2", "HScroll3", "Text4",    "Text1"};
    for (const QString& name : focusable) {
      QWidget* control = Find<QWidget>(qPrintable(name));
      const QImage unfocused = form_->grab().toImage();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY(control->hasFocus());
      const QImage focused = form_->grab().toImage();
      const QRect edge = control->geometry();
      // Five points along each side, each looked at from 1 to 4 pixels out.
      for (const double along : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        const int x = edge.left() + static_cast<int>(along * edge.width());
        const int y = edge.top() + static_cast<int>(along * edge.height());
        const std::pair<QPoint, QPoint> sides[] = {{QPoint(x, edge.top()), QPoint(0, -1)},
                                                   {QPoint(x, edge.bottom()), QPoint(0, 1)},
                                                   {QPoint(edge.left(), y), QPoint(-1, 0)},
                                                   {QPoint(edge.right(), y), QPoint(1, 0)}};
        for (const auto& [start, out] : sides) {
          double best = 0;
          for (int distance = 1; distance <= 4; ++distance) {
            const QPoint point = start + distance * out;
            const Rgb shown = ToRgb(focused.pixelColor(point));
            best = std::max(best, std::min(Contrast(shown, ToRgb(unfocused.pixelColor(point))),
                                           Contrast(shown, ToRgb(background))));
          }
          QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1: %2:1 outside %3,%4")
                                               .arg(name)
                                               .arg(best)
                                               .arg(start.x())
                                               .arg(start.y())));
        }
      }
    }
  }

  void enterOnTheFocusedButtonClicksIt_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void enterOnTheFocusedButtonClicksIt() {
    QFETCH(int, key);
    auto* command1 = Find<QPushButton>("Command1");
    command1->setFocus();
    MarkUntouched();
    QTest::keyClick(command1, Qt::Key(key));
    QCOMPARE(Box("Text4")->text(), QStringLiteral("000000"));
    QCOMPARE(SwatchColour(), QColor(0, 0, 0));
  }

  void aLongCodeShowsItsFirstDigits() {
    QLineEdit* code = Box("Text4");
    code->setFocus();  // the focused box keeps its cursor where the program puts it
    Apply("32767", "32767", "32767");
    QCOMPARE(code->text(), QStringLiteral("7FFF7FFF7FFF"));
    QCOMPARE(code->cursorPosition(), 0);
    // The first digit is drawn at the box's left edge, so it is on screen.
    QVERIFY(code->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 8);
  }

  void textFitsItsBoxesWhateverTheDesktopFont_data() {
    QTest::addColumn<int>("desktopPoints");
    QTest::newRow("desktop 9 pt") << 9;
    QTest::newRow("desktop 12 pt") << 12;
    QTest::newRow("desktop 13 pt") << 13;
  }
  void textFitsItsBoxesWhateverTheDesktopFont() {
    QFETCH(int, desktopPoints);
    QFont desktop = QApplication::font();
    desktop.setPointSize(desktopPoints);
    QApplication::setFont(desktop);
    Rebuild();
    const auto fits = [](QWidget* widget, const QString& text, const QRect& room) {
      const QRect ink = widget->fontMetrics().tightBoundingRect(text);
      const int advance = widget->fontMetrics().horizontalAdvance(text);
      return std::max(advance, ink.width()) <= room.width() && ink.height() <= room.height();
    };
    auto* command1 = Find<QPushButton>("Command1");
    const int margin = command1->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, command1);
    QVERIFY(fits(command1, command1->text(), command1->rect().adjusted(margin, 2, -margin, -2)));
    for (const char* name : {"Label1", "Label2", "Label3"}) {
      auto* caption = Find<QLabel>(name);
      // Left of the bar, its buddy, which covers the rest of the caption.
      const QRect room(0, 0, caption->buddy()->x() - caption->x(), caption->height());
      QVERIFY2(fits(caption, caption->text(), room), name);
    }
    // Every digit at its widest, with the longest sign.
    QString widestDigit = QStringLiteral("0");
    for (const QChar digit : QStringLiteral("0123456789ABCDEF")) {
      if (Box("Text4")->fontMetrics().horizontalAdvance(digit) >
          Box("Text4")->fontMetrics().horizontalAdvance(widestDigit)) {
        widestDigit = digit;
      }
    }
    const std::pair<const char*, QString> texts[] = {{"Text1", "-" + widestDigit.repeated(5)},
                                                     {"Text4", widestDigit.repeated(6)}};
    for (const auto& [name, text] : texts) {
      QLineEdit* box = Box(name);
      QStyleOptionFrame frame;
      frame.initFrom(box);
      frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
      // The line edit keeps a margin of 2 pixels on each side and 1 above and below its text.
      const QRect room = box->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &frame, box)
                             .adjusted(2, 1, -2, -1);
      QVERIFY2(fits(box, text, room), name);
    }
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
