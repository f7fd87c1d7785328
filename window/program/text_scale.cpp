#include "window/program/text_scale.h"

#include <private/qhighdpiscaling_p.h>
#include <QByteArray>
#include <QByteArrayList>

#include <memory>

#include "window/program/gsettings_settings.h"
#include "window/program/kde_text_size.h"

namespace {

constexpr double kLargestFactor = 100;

// GNOME's factor from GSettings: read before the application exists, where the settings portal
// cannot yet be asked, and only on GNOME, where GIO is loaded for Qt's GTK theme all the same.
double GnomeTextScale() {
  if (!qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME")) {
    return 1;
  }
  const std::unique_ptr<SettingsSource> settings = GSettingsSettings();
  if (settings == nullptr) {
    return 1;
  }
  bool ok = false;
  const double factor = settings
                            ->Value(QStringLiteral("org.gnome.desktop.interface"),
                                    QStringLiteral("text-scaling-factor"))
                            .toDouble(&ok);
  return ok ? factor : 1;
}

double FactorFor(bool wayland) {
  const double factor = (wayland ? GnomeTextScale() : 1) * KdeTextSize(wayland);
  return factor > 1 && factor <= kLargestFactor ? factor : 1;
}

// The factor set, and for which platform; none where the user's scale stands.
bool ours = false;
bool set_for_wayland = false;

}  // namespace

void ScaleAsDesktopTextIs(bool wayland) {
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
    if (!qEnvironmentVariableIsEmpty(name)) {
      return;
    }
  }
  ours = true;
  set_for_wayland = wayland;
  if (const double factor = FactorFor(wayland); factor != 1) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
  }
}

void KeepTextScaleForPlatform(bool wayland) {
  if (ours && wayland != set_for_wayland) {
    QHighDpiScaling::setGlobalFactor(FactorFor(wayland));
  }
}
