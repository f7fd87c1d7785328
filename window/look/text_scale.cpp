#include "window/look/text_scale.h"

#include <private/qhighdpiscaling_p.h>
#include <QGuiApplication>

#include "window/desktop/kde_text_size.h"
#include "window/desktop/settings_source.h"

namespace {

bool UserScales() {
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
    if (!qEnvironmentVariableIsEmpty(name)) {
      return true;
    }
  }
  return false;
}

double GnomeTextScale(const SettingsSource* settings) {
  if (settings == nullptr) {
    return 1;
  }
  bool ok = false;
  const double factor = settings
                            ->Value(QStringLiteral("org.gnome.desktop.interface"),
                                    QStringLiteral("text-scaling-factor"))
                            .toDouble(&ok);
  return ok && factor > 0 ? factor : 1;
}

}  // namespace

void ScaleAsDesktopTextIs(const SettingsSource* settings) {
  if (UserScales()) {
    return;
  }
  const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  const double factor = (wayland ? GnomeTextScale(settings) : 1) * KdeTextSize(wayland);
  // Qt's own global factor, as QT_SCALE_FACTOR sets it, applied now rather than read at start.
  if (factor > 1 && factor <= 100) {
    QHighDpiScaling::setGlobalFactor(factor);
  }
}
