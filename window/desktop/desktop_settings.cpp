#include "window/desktop/desktop_settings.h"

#include "window/desktop/current_desktop.h"
#include "window/desktop/desktop_text_scale.h"
#include "window/desktop/gsettings_settings.h"
#include "window/desktop/portal_settings.h"

SettingsSource* DesktopSettings(QObject* owner) {
  std::unique_ptr<SettingsSource> settings = PortalSettings();
  if (settings == nullptr && OnDesktop("GNOME")) {
    settings = GSettingsSettings();
  }
  if (settings != nullptr) {
    settings->setParent(owner);
  }
  return settings.release();
}

double DesktopTextScale() {
  const QString interface = QStringLiteral("org.gnome.desktop.interface");
  const QString key = QStringLiteral("text-scaling-factor");
  if (!OnDesktop("GNOME")) {
    return 1;
  }
  const std::unique_ptr<SettingsSource> settings = GSettingsSettings();
  return settings == nullptr ? 1 : TextScalingFactor(settings->Value(interface, key));
}
