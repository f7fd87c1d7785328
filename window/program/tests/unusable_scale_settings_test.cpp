// Which of Qt's scale settings are kept and which are dropped before the application is built.
#include <QTest>

#include "window/program/unusable_scale_settings.h"

class UnusableScaleSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
      qunsetenv(name);
    }
  }

  void settings_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");
    const auto row = [](const char* name, const char* value, bool kept) {
      QTest::addRow("%s=%s", name, value) << QByteArray(name) << QByteArray(value) << kept;
    };
    row("QT_SCALE_FACTOR", "1", true);
    row("QT_SCALE_FACTOR", "1.5", true);
    row("QT_SCALE_FACTOR", " 2 ", true);  // Qt reads it with blanks around
    row("QT_SCALE_FACTOR", "100", true);
    row("QT_SCALE_FACTOR", "", true);  // as good as unset
    row("QT_SCALE_FACTOR", "0", false);
    row("QT_SCALE_FACTOR", "-1", false);
    row("QT_SCALE_FACTOR", "nan", false);
    row("QT_SCALE_FACTOR", "inf", false);
    row("QT_SCALE_FACTOR", "0.0001", false);
    row("QT_SCALE_FACTOR", "0.99", false);
    row("QT_SCALE_FACTOR", "100.5", false);
    row("QT_SCALE_FACTOR", "1e6", false);
    row("QT_SCALE_FACTOR", "abc", false);
    row("QT_SCALE_FACTOR", "1,5", false);
    row("QT_SCREEN_SCALE_FACTORS", "2", true);
    row("QT_SCREEN_SCALE_FACTORS", "2;1", true);
    row("QT_SCREEN_SCALE_FACTORS", "2;", true);
    row("QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=1.25", true);
    row("QT_SCREEN_SCALE_FACTORS", "0", false);
    row("QT_SCREEN_SCALE_FACTORS", "0;", false);
    row("QT_SCREEN_SCALE_FACTORS", "2;0.0001", false);
    row("QT_SCREEN_SCALE_FACTORS", "name=0;", false);
    row("QT_SCREEN_SCALE_FACTORS", "name=-1", false);
    row("QT_SCREEN_SCALE_FACTORS", "name=nan;other=2", false);
    row("QT_SCREEN_SCALE_FACTORS", "name=", false);
    row("QT_FONT_DPI", "96", true);
    row("QT_FONT_DPI", " 192", true);
    row("QT_FONT_DPI", "48", true);
    row("QT_FONT_DPI", "9600", true);
    row("QT_FONT_DPI", "47", false);
    row("QT_FONT_DPI", "1", false);
    row("QT_FONT_DPI", "0", false);
    row("QT_FONT_DPI", "-96", false);
    row("QT_FONT_DPI", "9601", false);
    row("QT_FONT_DPI", "96.0", false);  // Qt reads a whole number only
    row("QT_FONT_DPI", "nan", false);
  }

  void settings() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);
    qputenv(name.constData(), value);
    const QByteArrayList dropped = DropUnusableScaleSettings();
    if (kept) {
      QCOMPARE(dropped, QByteArrayList());
      QCOMPARE(qgetenv(name.constData()), value);
    } else {
      QCOMPARE(dropped.size(), 1);
      QVERIFY2(dropped.front().startsWith(name + " \"" + value + "\" ignored: not "),
               dropped.front().constData());
      QVERIFY(!qEnvironmentVariableIsSet(name.constData()));
    }
  }
};

QTEST_APPLESS_MAIN(UnusableScaleSettingsTest)
#include "unusable_scale_settings_test.moc"
