#include "window/desktop/desktop_settings.h"

#include <QByteArrayList>

#include "window/desktop/gsettings_settings.h"
#include "window/desktop/portal_settings.h"

namespace {

bool OnGnome() {
  return qgetenv("XDG_CURRENT_DESKTOP").split(':').contains("GNOME");
}

}  // namespace

SettingsSource* DesktopSettings(QObject* owner) {
  std::unique_ptr<SettingsSource> settings = PortalSettings();
  if (settings == nullptr && OnGnome()) {
    settings = GSettingsSettings();
  }
  if (settings != nullptr) {
    settings->setParent(owner);
  }
  return settings.release();
}
