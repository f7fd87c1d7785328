// How much larger KDE's settings make the text, from a configuration folder of the test's own.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "window/desktop/kde_text_size.h"

// Writes KDE configuration files into a temporary folder, points the configuration search there,
// and compares KdeTextSize with a factor worked out by hand.
class KdeTextSizeTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

  void Write(const QString& name, const QByteArray& text) {
    QFile file(folder_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

 private Q_SLOTS:
  // Qt Test runs this before each row, and the rows share the folder, so files left by the row
  // before are removed.
  void init() {
    QVERIFY(folder_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
    // A folder that does not exist, so that the machine's own system-wide KDE files cannot supply
    // a value the test leaves out.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(folder_.filePath(QStringLiteral("none"))));
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    QFile::remove(folder_.filePath(QStringLiteral("kdeglobals")));
    QFile::remove(folder_.filePath(QStringLiteral("kcmfonts")));
  }

  void size_data() {
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QByteArray>("kdeglobals");
    QTest::addColumn<QByteArray>("kcmfonts");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<double>("size");
    const QByteArray font14 = "[General]\nfont=Noto Sans,14,-1,5,50,0,0,0,0,0\n";
    const QByteArray dpi120 = "[General]\nforceFontDPIWayland=120\n";
    // Both files are set and would give 1.75 on KDE, so 1 shows that the desktop is checked first.
    QTest::newRow("not KDE") << QByteArray("GNOME") << font14 << dpi120 << true << 1.0;
    QTest::newRow("KDE, nothing set")
        << QByteArray("KDE") << QByteArray() << QByteArray() << true << 1.0;
    QTest::newRow("14 points") << QByteArray("KDE") << font14 << QByteArray() << false << 1.4;
    // This form has more fields, but the size is still the second one: 12 / 10 = 1.2.
    QTest::newRow("12 points as Qt 6 writes the font")
        << QByteArray("KDE")
        << QByteArray("[General]\nfont=Noto Sans,12,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\n")
        << QByteArray() << false << 1.2;
    QTest::newRow("8 points") << QByteArray("KDE")
                              << QByteArray("[General]\nfont=Noto Sans,8,-1,5,50,0,0,0,0,0\n")
                              << QByteArray() << false << 0.8;
    QTest::newRow("Plasma on X11") << QByteArray("KDE") << QByteArray() << dpi120 << false << 1.0;
    QTest::newRow("forced DPI on Wayland")
        << QByteArray("KDE") << QByteArray() << dpi120 << true << 1.25;
    // The factors multiply: 14 / 10 = 1.4 and 120 / 96 = 1.25 give 1.75.
    QTest::newRow("both on Wayland") << QByteArray("KDE") << font14 << dpi120 << true << 1.75;
    // The list has one entry, so value(1) is empty and converts to 0, which is not above 0 and
    // leaves the factor at 1.
    QTest::newRow("a font without a size")
        << QByteArray("KDE") << QByteArray("[General]\nfont=Noto Sans\n") << QByteArray() << true
        << 1.0;
  }
  void size() {
    QFETCH(QByteArray, desktop);
    QFETCH(QByteArray, kdeglobals);
    QFETCH(QByteArray, kcmfonts);
    QFETCH(bool, wayland);
    QFETCH(double, size);
    qputenv("XDG_CURRENT_DESKTOP", desktop);
    // Empty text leaves the file out altogether, rather than writing an empty one.
    if (!kdeglobals.isEmpty()) {
      Write(QStringLiteral("kdeglobals"), kdeglobals);
    }
    if (!kcmfonts.isEmpty()) {
      Write(QStringLiteral("kcmfonts"), kcmfonts);
    }
    QCOMPARE(KdeTextSize(wayland), size);
  }
};

QTEST_GUILESS_MAIN(KdeTextSizeTest)
#include "kde_text_size_test.moc"
