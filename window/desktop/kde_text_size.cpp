#include "window/desktop/kde_text_size.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "window/desktop/current_desktop.h"
#include "window/desktop/desktop_text_scale.h"

namespace {

constexpr double kDefaultPoints = 10;
constexpr double kDefaultDpi = 96;

// The first value of a key of the General group in KDE's cascade of configuration files, the
// user's first. QSettings reads that group's keys as ungrouped ones.
QVariant KdeSetting(const QString& file, const QString& key) {
  for (const QString& path :
       QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, file)) {
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.contains(key)) {
      return settings.value(key);
    }
  }
  return {};
}

}  // namespace

double KdeTextSize(bool wayland) {
  if (!OnDesktop("KDE")) {
    return 1;
  }
  double size = 1;
  // "Noto Sans,10,-1,5,50,0,0,0,0,0": the family, then the size in points.
  const QStringList font =
      KdeSetting(QStringLiteral("kdeglobals"), QStringLiteral("font")).toStringList();
  if (const double points = font.value(1).toDouble(); points > 0 && std::isfinite(points)) {
    size *= points / kDefaultPoints;
  }
  if (wayland) {
    const int dpi =
        KdeSetting(QStringLiteral("kcmfonts"), QStringLiteral("forceFontDPIWayland")).toInt();
    if (dpi > 0) {
      size *= dpi / kDefaultDpi;
    }
  }
  return std::min(size, kLargestTextScale);
}
