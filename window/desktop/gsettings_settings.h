#pragma once

#include <memory>

#include "window/desktop/settings_source.h"

// GNOME's settings read through GSettings, where no settings portal runs, and followed. GIO is
// opened only then, and only where it is installed with GNOME's schemas; nothing otherwise, and
// nothing from the no-op twin built where the desktops have no GIO.
std::unique_ptr<SettingsSource> GSettingsSettings();
