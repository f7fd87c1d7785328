#pragma once

#include <memory>

#include "window/desktop/settings_source.h"

// The desktop's settings portal (org.freedesktop.portal.Settings), which serves the settings of
// sandboxed and unsandboxed programs alike, read at once and followed. Nothing where no portal
// runs on the session bus: it is never started for this.
std::unique_ptr<SettingsSource> PortalSettings();
