// 100,000 apply cycles and bar changes through the real widgets, with the typed values varied
// across the accepted forms; the window must end every cycle in the right state, and memory must
// not grow once warmed up. Built with AddressSanitizer, LeakSanitizer checks for leaks at exit.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <unistd.h>
#include <fstream>
#include <functional>

#include "window/form/form1.h"
#include "window/form/swatch.h"

#if defined(__SANITIZE_ADDRESS__)
#define COLOUR_MIXER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define COLOUR_MIXER_ASAN 1
#endif
#endif

namespace {

constexpr int kCycles = 100'000;
constexpr int kWarmUp = 10'000;

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

QString FullWidth(int value) {
  QString text;
  for (const QChar digit : QString::number(value)) {
    text += QChar(0xFF10 + digit.digitValue());
  }
  return text;
}

// Accepted ways of typing a value, each giving the value back.
const std::function<QString(int)> kForms[] = {
    [](int v) { return QString::number(v); },
    [](int v) { return QStringLiteral(" %1 ").arg(v); },
    [](int v) { return QStringLiteral("+%1").arg(v); },
    [](int v) { return QStringLiteral("%1").arg(v, 5, 10, QChar('0')); },
    [](int v) { return QStringLiteral("\t%1\u3000").arg(v); },
    [](int v) { return FullWidth(v); },
    [](int v) { return QChar(0xFF0B) + FullWidth(v); },
};

QString Code(int red, int green, int blue) {
  return QString::asprintf("%02X%02X%02X", red, green, blue);
}

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void cyclesEndInTheRightStateWithoutGrowth() {
    int failures = 0;
    Form1 form([&failures](QWidget*, const Failure&) { ++failures; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit* boxes[] = {form.findChild<QLineEdit*>("Text1"), form.findChild<QLineEdit*>("Text2"),
                          form.findChild<QLineEdit*>("Text3")};
    QScrollBar* bars[] = {form.findChild<QScrollBar*>("HScroll1"),
                          form.findChild<QScrollBar*>("HScroll2"),
                          form.findChild<QScrollBar*>("HScroll3")};
    auto* command1 = form.findChild<QPushButton*>("Command1");
    auto* text4 = form.findChild<QLineEdit*>("Text4");
    auto* swatch = form.findChild<Swatch*>("Picture1");

    int values[3] = {0, 0, 0};
    long warmedUpKiB = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      if (cycle == kWarmUp) {
        warmedUpKiB = ResidentKiB();
      }
      const int row = cycle % 3;
      if (cycle % 2 == 0) {
        for (int r = 0; r < 3; ++r) {
          values[r] = (cycle * (r + 7) + r * 85) % 256;
          boxes[r]->setText(kForms[(cycle / 2 + r) % std::size(kForms)](values[r]));
        }
        QTest::mouseClick(command1, Qt::LeftButton);
      } else {
        QScrollBar* bar = bars[row];
        const bool atEnd = bar->value() == bar->maximum();
        QTest::keyClick(bar, atEnd ? Qt::Key_Home : Qt::Key_Right);
        values[row] = bar->value();
        if (boxes[row]->text() != QString::number(values[row])) {
          QFAIL(qPrintable(QStringLiteral("cycle %1: box %2 holds %3, bar %4")
                               .arg(cycle)
                               .arg(row + 1)
                               .arg(boxes[row]->text())
                               .arg(values[row])));
        }
      }
      if (text4->text() != Code(values[0], values[1], values[2]) ||
          swatch->Colour() != QColor(values[0], values[1], values[2])) {
        QFAIL(qPrintable(QStringLiteral("cycle %1: code %2, expected %3")
                             .arg(cycle)
                             .arg(text4->text(), Code(values[0], values[1], values[2]))));
      }
    }
    QCOMPARE(failures, 0);

    const long grownKiB = ResidentKiB() - warmedUpKiB;
    qInfo("resident memory after warm-up %ld KiB, grown by %ld KiB over %d cycles", warmedUpKiB,
          grownKiB, kCycles - kWarmUp);
#ifndef COLOUR_MIXER_ASAN
    // A leak of 16 bytes a cycle would already exceed this bound.
    QVERIFY2(grownKiB < 1024, "resident memory grew after warm-up");
#endif
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
