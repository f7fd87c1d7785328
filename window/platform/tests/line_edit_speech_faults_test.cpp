#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

#include "window/platform/line_edit_speech_faults.h"

namespace {

// The accessibility events the application sends, as "object name: event type", in order.
QStringList& Sent() {
  static QStringList sent;
  return sent;
}

void Record(QAccessibleEvent* event) {
  const QObject* object = event->object();
  Sent() << QStringLiteral("%1: %2")
                .arg(object != nullptr ? object->objectName() : QString())
                .arg(event->type());
}

bool GuardBuilt() {
  return qEnvironmentVariable("COLOUR_MIXER_GUARDS")
      .split(QLatin1Char(','))
      .contains(QLatin1String("line_edit_speech_faults"));
}

// Why Qt's own line edit, having the fault or not, does not match the build.
const char* Mismatch(bool seen) {
  return seen ? "Qt's line edit has the fault, but the build has the guard's no-op twin: build "
                "the guard on this Qt"
              : "Qt's line edit no longer has the fault: build the guard's no-op twin from this "
                "Qt on";
}

}  // namespace

// Qt's own line edit beside one under the guard: Qt's has each fault exactly where the build has
// the guard's real file, so a Qt that mends a fault fails here until the guard goes; the guarded
// one has neither fault on any Qt.
class LineEditSpeechFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // As a screen reader would have it; the events then come here instead of to the bus.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler(Record);
    // Qt's interface is made, and kept, before the guard's factory is there.
    qts_ = std::make_unique<QLineEdit>();
    QVERIFY(QAccessible::queryAccessibleInterface(qts_.get()) != nullptr);
    InstallWholeAttributeRuns();
    guarded_ = std::make_unique<QLineEdit>();
  }

  void attributeRuns_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a single digit") << "0";
    QTest::newRow("a code") << "FF8000";
    QTest::newRow("empty") << "";
  }
  void attributeRuns() {
    QFETCH(QString, text);
    for (QLineEdit* box : {qts_.get(), guarded_.get()}) {
      box->setText(text);
    }
    QAccessibleTextInterface* qts =
        QAccessible::queryAccessibleInterface(qts_.get())->textInterface();
    QAccessibleTextInterface* guarded =
        QAccessible::queryAccessibleInterface(guarded_.get())->textInterface();
    for (int offset = 0; offset <= text.size(); ++offset) {
      int start = -1;
      int end = -1;
      qts->attributes(offset, &start, &end);
      if (!text.isEmpty()) {  // an empty run over an empty text is right
        QVERIFY2((start == end) == GuardBuilt(), Mismatch(start == end));
      }
      guarded->attributes(offset, &start, &end);
      QCOMPARE(start, 0);
      QCOMPARE(end, text.size());
    }
  }

  // A box's first focus by the keyboard, as Tab gives it: the events it sends, focus included.
  void firstFocus_data() {
    QTest::addColumn<bool>("settled");
    QTest::newRow("Qt's own, never written") << false;
    QTest::newRow("settled by the guard") << true;
  }
  void firstFocus() {
    QFETCH(bool, settled);
    QWidget window;
    auto* written = new QLineEdit(QStringLiteral("0"), &window);
    written->setObjectName(QStringLiteral("written"));
    auto* box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("box"));
    box->move(0, 40);
    if (settled) {
      SettleCaret(box);
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    written->setFocus(Qt::TabFocusReason);
    Sent().clear();
    box->setFocus(Qt::TabFocusReason);
    const QString caret = QStringLiteral("box: %1").arg(QAccessible::TextCaretMoved);
    const QString focus = QStringLiteral("box: %1").arg(QAccessible::Focus);
    QVERIFY2(Sent().contains(focus), qPrintable(Sent().join(QStringLiteral(", "))));
    const bool caretFirst =
        Sent().indexOf(caret) != -1 && Sent().indexOf(caret) < Sent().indexOf(focus);
    if (settled) {
      QVERIFY2(!caretFirst, qPrintable(Sent().join(QStringLiteral(", "))));
    } else {
      QVERIFY2(caretFirst == GuardBuilt(), Mismatch(caretFirst));
    }
  }

  void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

 private:
  std::unique_ptr<QLineEdit> qts_;
  std::unique_ptr<QLineEdit> guarded_;
};

QTEST_MAIN(LineEditSpeechFaultsTest)
#include "line_edit_speech_faults_test.moc"
