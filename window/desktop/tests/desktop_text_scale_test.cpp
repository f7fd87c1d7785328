// GNOME's text scale as it is taken from GSettings, in its own type and range only.
#include <QTest>

#include <limits>

#include "window/desktop/desktop_text_scale.h"

// Runs each row of the table through TextScalingFactor; rows at the limits and just past them pin
// the range as inclusive.
class DesktopTextScaleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void takenAsGSettingsTakesIt_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<double>("factor");
    QTest::newRow("1.5") << QVariant(1.5) << 1.5;
    QTest::newRow("the least, 0.5") << QVariant(0.5) << 0.5;
    QTest::newRow("the most, 3") << QVariant(3.0) << 3.0;
    QTest::newRow("past the most") << QVariant(3.01) << 1.0;
    QTest::newRow("below the least") << QVariant(0.49) << 1.0;
    QTest::newRow("95") << QVariant(95.0) << 1.0;
    QTest::newRow("negative") << QVariant(-1.0) << 1.0;
    QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << 1.0;
    // NaN fails both range comparisons, so it is turned away without a case of its own.
    QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 1.0;
    // 2.5 and the 2 below lie inside the range and would convert to double, so only the type check
    // can refuse them.
    QTest::newRow("the text 2.5") << QVariant(QStringLiteral("2.5")) << 1.0;
    QTest::newRow("the whole number 2") << QVariant(2) << 1.0;
    QTest::newRow("none") << QVariant() << 1.0;
  }
  void takenAsGSettingsTakesIt() {
    QFETCH(QVariant, value);
    QFETCH(double, factor);
    QCOMPARE(TextScalingFactor(value), factor);
  }
};

QTEST_GUILESS_MAIN(DesktopTextScaleTest)
#include "desktop_text_scale_test.moc"
