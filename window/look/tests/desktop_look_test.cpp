// The window in each look GNOME's settings ask for, read from its rendered pixels, and the look
// followed when the settings change.
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>

#include "colour/contrast.h"
#include "window/desktop/settings_source.h"
#include "window/form/colour_conversion.h"
#include "window/form/form1.h"
#include "window/form/layout.h"
#include "window/look/desktop_look.h"
#include "window/look/follow_desktop_look.h"

// The test tables below carry a Look inside a QVariant, which needs the type known to Qt's
// metatype system.
Q_DECLARE_METATYPE(Look)

namespace {

const QString kInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");

// Settings held in memory, changed as the desktop would change them.
class FakeSettings : public SettingsSource {
 public:
  // A key that was never set gives an invalid QVariant, which stands here for a setting the
  // desktop does not publish.
  QVariant Value(const QString& schema, const QString& key) const override {
    return values_.value(schema + '/' + key);
  }
  // The value is stored before the signal goes out, so a listener that reads it back at once gets
  // the new one. Setting the same value again still signals.
  void Set(const QString& schema, const QString& key, const QVariant& value) {
    values_.insert(schema + '/' + key, value);
    Q_EMIT Changed();
  }

 private:
  QHash<QString, QVariant> values_;
};

struct Setting {
  QString schema, key;
  QVariant value;
};

// The most a pixel of the rectangle stands out from the colour.
double MostContrast(const QImage& image, const QRect& rect, const QColor& against) {
  // A colour against itself has a ratio of 1, so an empty rectangle gives 1 as well.
  double most = 1;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      most = std::max(most, Contrast(ToRgb(image.pixelColor(x, y)), ToRgb(against)));
    }
  }
  return most;
}

QRect ToQRect(const layout::Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

}  // namespace

// Runs each test against an in-memory source that the look follows, with the window drawn by the
// real style and palette. Style and palette belong to the application and outlive a test, so
// cleanup has to put them back. The form is declared after the settings and is therefore destroyed
// before them.
class DesktopLookTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<FakeSettings> settings_;
  std::unique_ptr<Form1> form_;

  // Waits until the window is exposed, so that later grabs and clicks meet a window that is really
  // up. Failures the form reports are ignored.
  void Show() {
    form_ = std::make_unique<Form1>([](QWidget*, const Failure&) {});
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  QColor Background(const QImage& image) {
    return image.pixelColor(layout::kBackgroundPoint.x, layout::kBackgroundPoint.y);
  }

 private Q_SLOTS:
  // Qt Test calls this before each row of a table, not just once for each test function.
  void init() {
    settings_ = std::make_unique<FakeSettings>();
    FollowDesktopLook(settings_.get());
  }
  void cleanup() {
    form_.reset();
    // Back to the usual look for the next test.
    settings_ = std::make_unique<FakeSettings>();
    // The look is applied within this call, without waiting for the timer, so the source can be
    // destroyed straight after. Its timer is its child and goes with it.
    FollowDesktopLook(settings_.get());
    settings_.reset();
  }

  void lookFromTheSettings_data() {
    QTest::addColumn<QList<Setting>>("settings");
    QTest::addColumn<Look>("look");
    const auto scheme = [](const char* value) {
      return Setting{kInterface, QStringLiteral("color-scheme"), QString::fromLatin1(value)};
    };
    const auto theme = [](const char* value) {
      return Setting{kInterface, QStringLiteral("gtk-theme"), QString::fromLatin1(value)};
    };
    const Setting highContrast{kA11y, QStringLiteral("high-contrast"), true};
    const Setting noHighContrast{kA11y, QStringLiteral("high-contrast"), false};
    QTest::newRow("nothing published") << QList<Setting>{} << Look::Usual;
    QTest::newRow("default scheme") << QList<Setting>{scheme("default")} << Look::Usual;
    QTest::newRow("prefer-light") << QList<Setting>{scheme("prefer-light")} << Look::Usual;
    QTest::newRow("prefer-dark") << QList<Setting>{scheme("prefer-dark")} << Look::Dark;
    QTest::newRow("Adwaita") << QList<Setting>{theme("Adwaita")} << Look::Usual;
    QTest::newRow("Adwaita-dark") << QList<Setting>{theme("Adwaita-dark")} << Look::Dark;
    QTest::newRow("high-contrast on") << QList<Setting>{highContrast} << Look::HighContrast;
    QTest::newRow("high-contrast off") << QList<Setting>{noHighContrast} << Look::Usual;
    QTest::newRow("HighContrast theme")
        << QList<Setting>{theme("HighContrast")} << Look::HighContrast;
    QTest::newRow("HighContrastInverse theme")
        << QList<Setting>{theme("HighContrastInverse")} << Look::HighContrastDark;
    // Contrast and darkness come from separate keys and combine into a fourth look.
    QTest::newRow("high-contrast and prefer-dark")
        << QList<Setting>{highContrast, scheme("prefer-dark")} << Look::HighContrastDark;
    // The cross-desktop keys, where a portal offers them, in place of GNOME's.
    const auto appearance = [](const char* key, uint value) {
      return Setting{kAppearance, QString::fromLatin1(key), value};
    };
    QTest::newRow("cross-desktop prefer dark")
        << QList<Setting>{appearance("color-scheme", 1)} << Look::Dark;
    QTest::newRow("cross-desktop prefer light")
        << QList<Setting>{appearance("color-scheme", 2)} << Look::Usual;
    // A published 0 is an answer in itself: prefer-dark alone would give Dark, but here it must
    // not be consulted.
    QTest::newRow("cross-desktop no preference over GNOME's prefer-dark")
        << QList<Setting>{appearance("color-scheme", 0), scheme("prefer-dark")} << Look::Usual;
    QTest::newRow("cross-desktop higher contrast")
        << QList<Setting>{appearance("contrast", 1)} << Look::HighContrast;
    QTest::newRow("cross-desktop normal contrast over GNOME's high-contrast")
        << QList<Setting>{appearance("contrast", 0), highContrast} << Look::Usual;
    QTest::newRow("cross-desktop higher contrast, dark")
        << QList<Setting>{appearance("contrast", 1), appearance("color-scheme", 1)}
        << Look::HighContrastDark;
    // A value outside the known ones counts as no request for contrast.
    QTest::newRow("cross-desktop contrast of no meaning")
        << QList<Setting>{appearance("contrast", 7)} << Look::Usual;
    // The 0 overrides GNOME's color-scheme key but not the theme's name, which still makes the
    // look dark.
    QTest::newRow("a dark GTK theme with the cross-desktop no preference")
        << QList<Setting>{appearance("color-scheme", 0), theme("Adwaita-dark")} << Look::Dark;
  }
  // Checks only how settings map to a look: nothing follows this local source, so the
  // application's style and palette stay as they are.
  void lookFromTheSettings() {
    QFETCH(QList<Setting>, settings);
    QFETCH(Look, look);
    FakeSettings fake;
    for (const Setting& setting : settings) {
      fake.Set(setting.schema, setting.key, setting.value);
    }
    QCOMPARE(LookFrom(fake), look);
  }

  // `text` and `edges` are the least contrast ratios accepted. An edge minimum of 1.0 asks for
  // nothing, since MostContrast starts at 1; only the high contrast rows demand visible edges.
  void eachLookAsItIsSeen_data() {
    QTest::addColumn<QList<Setting>>("settings");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("text");
    QTest::addColumn<double>("edges");
    const Setting highContrast{kA11y, QStringLiteral("high-contrast"), true};
    const Setting preferDark{kInterface, QStringLiteral("color-scheme"),
                             QStringLiteral("prefer-dark")};
    QTest::newRow("usual") << QList<Setting>{} << false << 4.5 << 1.0;
    QTest::newRow("dark") << QList<Setting>{preferDark} << true << 4.5 << 1.0;
    QTest::newRow("high contrast") << QList<Setting>{highContrast} << false << 7.0 << 3.0;
    QTest::newRow("high contrast, dark")
        << QList<Setting>{highContrast, preferDark} << true << 7.0 << 3.0;
  }
  // Text against the window, the edges of the boxes, the button and the bars, the focus, and the
  // swatch's colour, from the rendered window.
  void eachLookAsItIsSeen() {
    QFETCH(QList<Setting>, settings);
    QFETCH(bool, dark);
    QFETCH(double, text);
    QFETCH(double, edges);
    // As at start-up: the settings read, then followed, then the window shown.
    settings_ = std::make_unique<FakeSettings>();
    for (const Setting& setting : settings) {
      settings_->Set(setting.schema, setting.key, setting.value);
    }
    // Replacing the source above removed the one from init along with its timer. The new look is
    // in place when this returns, so the window is first shown in it.
    FollowDesktopLook(settings_.get());
    Show();
    // Layout coordinates are used below as pixel positions in this image, which needs one image
    // pixel for each layout unit.
    const QImage image = form_->grab().toImage();
    const QColor window = Background(image);
    // In relative luminance, from 0 to 1, the dark palette's 0x2d grey is about 0.03 and white is
    // 1, so 0.2 parts the two with room to spare.
    QCOMPARE(Luminance(ToRgb(window)) < 0.2, dark);
    // This colour is also the background that Text1's digits are measured against below.
    const QColor box = image.pixelColor(ToQRect(layout::kText4).center());
    QCOMPARE(Luminance(ToRgb(box)) < 0.2, dark);
    for (const layout::Rect& caption : {layout::kLabel1, layout::kLabel2, layout::kLabel3}) {
      // The caption's text lies left of its bar.
      QRect shown = ToQRect(caption);
      // QRect's right edge is inclusive, so for a bar starting at 120 the last column read is 119.
      shown.setRight(layout::kHScroll1.left - 1);
      QVERIFY(MostContrast(image, shown, window) >= text);
    }
    // The inset leaves out the box's own edge, which could otherwise pass for readable text.
    QVERIFY(MostContrast(image, ToQRect(layout::kText1).adjusted(4, 2, -4, -2), box) >= text);
    // The button's face is sampled 4 pixels in from its corner, past the edge, and the text is
    // sought from 6 pixels in.
    QVERIFY(MostContrast(image, ToQRect(layout::kCommand1).adjusted(6, 6, -6, -6),
                         image.pixelColor(ToQRect(layout::kCommand1).topLeft() + QPoint(4, 4))) >=
            text);
    // Each side of each control: its outermost two pixels stand out from the window.
    for (const layout::Rect& control :
         {layout::kText1, layout::kText4, layout::kCommand1, layout::kHScroll1}) {
      // The strips sit at the middle of each side, away from the corners. With a left of 10 and a
      // width of 100, right() is 109 and the right-hand strip covers columns 108 and 109.
      const QRect edge = ToQRect(control);
      const QPoint middle = edge.center();
      for (const QRect& side :
           {QRect(middle.x(), edge.top(), 1, 2), QRect(middle.x(), edge.bottom() - 1, 1, 2),
            QRect(edge.left(), middle.y(), 2, 1), QRect(edge.right() - 1, middle.y(), 2, 1)}) {
        // One pixel of the two standing out is enough, so an edge may lie on either.
        const double seen = MostContrast(image, side, window);
        QVERIFY2(seen >= edges,
                 qPrintable(QStringLiteral("%1:1 at %2,%3").arg(seen).arg(side.x()).arg(side.y())));
      }
    }
    // The swatch has to show exact red in every look: a palette or style change must not tint it.
    form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("255"));
    QTest::mouseClick(form_->findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(form_->grab().toImage().pixelColor(ToQRect(layout::kPicture1).center()),
             QColor(255, 0, 0));
  }

  // The window repaints as soon as the event loop runs.
  void aChangeOfTheSettingsIsFollowedAtOnce() {
    Show();
    // Grabs the window afresh at each call, so the retrying checks below see the current look and
    // not an old image.
    const auto window = [this] { return Background(form_->grab().toImage()); };
    const QColor usual = window();
    settings_->Set(kInterface, QStringLiteral("color-scheme"), QStringLiteral("prefer-dark"));
    // The change is applied by a timer, up to 100 ms after the last look, so the check has to run
    // the event loop and try again until it holds.
    QTRY_VERIFY(Luminance(ToRgb(window())) < 0.2);
    settings_->Set(kA11y, QStringLiteral("high-contrast"), true);
    // prefer-dark is still set, so high contrast comes out white on black; taking it back below
    // turns the ground white.
    QTRY_COMPARE(window(), QColor(Qt::black));
    settings_->Set(kInterface, QStringLiteral("color-scheme"), QStringLiteral("default"));
    QTRY_COMPARE(window(), QColor(Qt::white));
    settings_->Set(kA11y, QStringLiteral("high-contrast"), false);
    // Matching the first colour exactly shows that the replaced palette was taken off again, not
    // just covered by a similar one.
    QTRY_COMPARE(window(), usual);
  }
};

// Supplies a main() with a QApplication, which styles, palettes and widgets need. The .moc is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DesktopLookTest)
#include "desktop_look_test.moc"
