// The window in Japanese and in English, with the program's and Qt's catalogues loaded as the
// program loads them, and what a screen reader reads of it.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <optional>

#include "window/form/failure_message.h"
#include "window/form/form1.h"
#include "window/form/tests/announced.h"
#include "window/form/tests/shown_report.h"
#include "window/handlers/failure.h"
#include "window/program/translations.h"

Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(FailureKind)

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
  return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private:
  std::optional<Translations> translations_;
  std::unique_ptr<Form1> form_;

  void Start(const char* locale) {
    translations_.emplace(QLocale(QString::fromLatin1(locale)));
    form_ = std::make_unique<Form1>([](QWidget*, const Failure&) {});
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  template <class Widget>
  Widget* Find(const char* name) {
    return form_->findChild<Widget*>(QString::fromLatin1(name));
  }

 private slots:
  void initTestCase() { RecordAccessibilityEvents(); }
  void cleanup() {
    form_.reset();
    translations_.reset();
  }

  void failureMessageNamesItsBoxInTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<Control>("control");
    QTest::addColumn<QString>("message");
    QTest::newRow("ja not a number") << "ja_JP" << FailureKind::NotANumber << Control::Text1
                                     << QStringLiteral("赤 (Text1) の文字列は数値ではありません。");
    QTest::newRow("ja out of range")
        << "ja_JP" << FailureKind::OutOfRange << Control::Text2
        << QStringLiteral(
               "緑 (Text2) の数値は範囲外です。-32768 から 32767 までの数値にしてください。");
    QTest::newRow("ja invalid argument")
        << "ja_JP" << FailureKind::InvalidArgument << Control::Text3
        << QStringLiteral("青 (Text3) の数値は無効な引数です。色の成分に負の値は使えません。");
    QTest::newRow("ja control operation")
        << "ja_JP" << FailureKind::ControlOperationFailed << Control::Picture1
        << QStringLiteral("Picture1 のコントロール操作に失敗しました。");
    QTest::newRow("en not a number") << "en_GB" << FailureKind::NotANumber << Control::Text1
                                     << QStringLiteral("The text in 赤 (Text1) is not a number.");
    QTest::newRow("en out of range")
        << "en_US" << FailureKind::OutOfRange << Control::Text2
        << QStringLiteral(
               "The number in 緑 (Text2) is out of range: it must lie from -32768 to "
               "32767.");
    QTest::newRow("en invalid argument")
        << "en_US" << FailureKind::InvalidArgument << Control::Text3
        << QStringLiteral(
               "The number in 青 (Text3) is an invalid argument: a colour component "
               "cannot be negative.");
    QTest::newRow("en control operation")
        << "en_US" << FailureKind::ControlOperationFailed << Control::Picture1
        << QStringLiteral("A control operation failed on Picture1.");
    QTest::newRow("no catalogue gives English")
        << "eo" << FailureKind::NotANumber << Control::Text3
        << QStringLiteral("The text in 青 (Text3) is not a number.");
  }
  void failureMessageNamesItsBoxInTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(FailureKind, kind);
    QFETCH(Control, control);
    QFETCH(QString, message);
    Start(qPrintable(locale));
    QCOMPARE(FailureMessage({kind, control}), message);
  }

  // Shown twice in one test program: the report itself ends nothing.
  void theReportIsInTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("informative");
    QTest::newRow("ja") << "ja_JP"
                        << QStringLiteral("このメッセージを閉じると colour-mixer は終了します。");
    QTest::newRow("en") << "en_US"
                        << QStringLiteral("colour-mixer ends when you close this message.");
  }
  void theReportIsInTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, informative);
    Start(qPrintable(locale));
    const ShownReport shown =
        ShowAndDismissReport(form_.get(), {FailureKind::NotANumber, Control::Text2});
    QCOMPARE(shown.title, QStringLiteral("Form1"));
    QCOMPARE(shown.text, FailureMessage({FailureKind::NotANumber, Control::Text2}));
    QCOMPARE(shown.informative, informative);
  }

  void qtsOwnTextsAreInTheProgramsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("selectAll");
    QTest::newRow("ja") << "ja_JP" << QStringLiteral("元に戻す(&U)")
                        << QStringLiteral("すべてを選択");
    QTest::newRow("en") << "en_US" << QStringLiteral("&Undo") << QStringLiteral("Select All");
    QTest::newRow("no catalogue") << "eo" << QStringLiteral("&Undo")
                                  << QStringLiteral("Select All");
    // Qt has catalogues for these, the program none: Qt's texts stay in the program's English.
    QTest::newRow("he") << "he_IL" << QStringLiteral("&Undo") << QStringLiteral("Select All");
    QTest::newRow("ar") << "ar_EG" << QStringLiteral("&Undo") << QStringLiteral("Select All");
    QTest::newRow("de") << "de_DE" << QStringLiteral("&Undo") << QStringLiteral("Select All");
  }
  void qtsOwnTextsAreInTheProgramsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, undo);
    QFETCH(QString, selectAll);
    // A language with no catalogue falls back without a word.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    Start(qPrintable(locale));
    std::unique_ptr<QMenu> menu(Find<QLineEdit>("Text1")->createStandardContextMenu());
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.first()->text().section(QLatin1Char('\t'), 0, 0), undo);
    QCOMPARE(actions.last()->text().section(QLatin1Char('\t'), 0, 0), selectAll);
  }

  // The layout is fixed and reads left to right, so every widget must too: a right-to-left
  // direction would run the bars from the right and mirror the message box.
  void theWindowReadsLeftToRightInEveryLanguage_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"ja_JP", "en_US", "he_IL", "ar_EG", "fa_IR", "eo"}) {
      QTest::newRow(locale) << QString::fromLatin1(locale);
    }
  }
  void theWindowReadsLeftToRightInEveryLanguage() {
    QFETCH(QString, locale);
    Start(qPrintable(locale));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    for (const char* control : {"HScroll1", "Text1", "Text4"}) {
      QCOMPARE(Find<QWidget>(control)->layoutDirection(), Qt::LeftToRight);
    }
  }

  void textsTheWindowFixesStayInEveryLanguage() {
    Start("ja_JP");
    QCOMPARE(form_->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(Find<QPushButton>("Command1")->text(), QStringLiteral("Command1"));
    QCOMPARE(Find<QLabel>("Label1")->text(), QStringLiteral("赤"));
    QCOMPARE(Find<QLabel>("Label2")->text(), QStringLiteral("緑"));
    QCOMPARE(Find<QLabel>("Label3")->text(), QStringLiteral("青"));
  }

  void eachBarIsLabelledByItsCaption_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("barName");
    QTest::addColumn<QString>("boxName");
    QTest::newRow("ja red") << "ja_JP"
                            << "HScroll1"
                            << "Text1"
                            << "赤"
                            << "赤の成分"
                            << "赤の値";
    QTest::newRow("ja green") << "ja_JP"
                              << "HScroll2"
                              << "Text2"
                              << "緑"
                              << "緑の成分"
                              << "緑の値";
    QTest::newRow("ja blue") << "ja_JP"
                             << "HScroll3"
                             << "Text3"
                             << "青"
                             << "青の成分"
                             << "青の値";
    QTest::newRow("en red") << "en_US"
                            << "HScroll1"
                            << "Text1"
                            << "Red"
                            << "Red"
                            << "Red value";
    QTest::newRow("en green") << "en_US"
                              << "HScroll2"
                              << "Text2"
                              << "Green"
                              << "Green"
                              << "Green value";
    QTest::newRow("en blue") << "en_US"
                             << "HScroll3"
                             << "Text3"
                             << "Blue"
                             << "Blue"
                             << "Blue value";
  }
  void eachBarIsLabelledByItsCaption() {
    QFETCH(QString, locale);
    QFETCH(QString, bar);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, barName);
    QFETCH(QString, boxName);
    Start(qPrintable(locale));
    QWidget* barWidget = Find<QScrollBar>(qPrintable(bar));
    const auto labels =
        QAccessible::queryAccessibleInterface(barWidget)->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    // What a screen reader says for the caption; the caption itself shows the kanji.
    QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
    QCOMPARE(AccessibleText(barWidget, QAccessible::Name), barName);
    QCOMPARE(AccessibleText(Find<QLineEdit>(qPrintable(box)), QAccessible::Name), boxName);
  }

  void theSwatchSaysWhichColourItShows_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("afterApply");
    QTest::addColumn<QString>("reviewed");
    QTest::newRow("ja") << "ja_JP" << QStringLiteral("まだ色は適用されていません。")
                        << QStringLiteral("赤 255、緑 128、青 0、カラーコード FF8000")
                        << QStringLiteral("色見本、赤 255、緑 128、青 0、カラーコード FF8000");
    QTest::newRow("en") << "en_US" << QStringLiteral("No colour has been applied yet.")
                        << QStringLiteral("Red 255, green 128, blue 0: colour code FF8000")
                        << QStringLiteral(
                               "Colour swatch: Red 255, green 128, blue 0: colour code FF8000");
  }
  void theSwatchSaysWhichColourItShows() {
    QFETCH(QString, locale);
    QFETCH(QString, atStart);
    QFETCH(QString, afterApply);
    QFETCH(QString, reviewed);
    Start(qPrintable(locale));
    QTestAccessibility::clearEvents();
    QWidget* swatch = Find<QWidget>("Picture1");
    QCOMPARE(AccessibleText(swatch, QAccessible::Description), atStart);
    // 300 shows as 255: the description tells the colour on screen, not the typed digits.
    Find<QLineEdit>("Text1")->setText(QStringLiteral("300"));
    Find<QLineEdit>("Text2")->setText(QStringLiteral("128"));
    QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Find<QLineEdit>("Text4")->text(), QStringLiteral("12C8000"));
    QCOMPARE(AccessibleText(swatch, QAccessible::Description), afterApply);
    // Read as text with its name, where a screen reader's review of the window reads it.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(swatch)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), reviewed);
    // And heard wherever the focus is.
    QCOMPARE(Announced(), QStringList{afterApply});
  }
};

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
