#include "window/look/follow_desktop_look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "window/desktop/settings_source.h"
#include "window/look/desktop_look.h"
#include "window/look/high_contrast_edges.h"
#include "window/look/look_palettes.h"

namespace {

constexpr qint64 kLeastBetweenLooks = 100;  // milliseconds

// The style the platform chose, by name, before any edges were added to it.
QString PlatformStyle() {
  static const QString name = QApplication::style()->name();
  return name;
}

void Show(Look look) {
  const bool high_contrast = look == Look::HighContrast || look == Look::HighContrastDark;
  const bool edged = dynamic_cast<HighContrastEdges*>(QApplication::style()) != nullptr;
  const QString style = PlatformStyle();
  if (high_contrast != edged) {
    QStyle* platform = QStyleFactory::create(style);
    QApplication::setStyle(high_contrast ? new HighContrastEdges(platform) : platform);
  }
  // Back to the platform's own palette first, which may itself have followed the change.
  static bool replaced = false;
  if (replaced) {
    QApplication::setPalette(QPalette());
    replaced = false;
  }
  if (high_contrast) {
    QApplication::setPalette(HighContrastPalette(look == Look::HighContrastDark));
    replaced = true;
  } else if (look == Look::Dark && !IsDark(QApplication::palette())) {
    QApplication::setPalette(DarkPalette());
    replaced = true;
  }
}

}  // namespace

void FollowDesktopLook(SettingsSource* settings) {
  PlatformStyle();
  Show(LookFrom(*settings));
  // However many changes come at once, the look is worked out once, from the latest settings,
  // when the event loop next turns, and not again for a moment: each change of style and palette
  // leaves Qt's caches a little larger, which a desktop flooding changes would otherwise swell.
  auto* follow = new QTimer(settings);
  follow->setSingleShot(true);
  auto since = std::make_shared<QElapsedTimer>();
  since->start();
  QObject::connect(follow, &QTimer::timeout, settings, [settings, since] {
    Show(LookFrom(*settings));
    since->restart();
  });
  QObject::connect(settings, &SettingsSource::Changed, follow, [follow, since] {
    if (!follow->isActive()) {
      follow->start(std::max<qint64>(0, kLeastBetweenLooks - since->elapsed()));
    }
  });
}
