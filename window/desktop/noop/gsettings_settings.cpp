#include "window/desktop/gsettings_settings.h"

// Built where there is no GIO.
std::unique_ptr<SettingsSource> GSettingsSettings() {
  return nullptr;
}
