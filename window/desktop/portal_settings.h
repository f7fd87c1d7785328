#pragma once

#include <chrono>
#include <memory>

#include "window/desktop/portal_answer.h"
#include "window/desktop/settings_source.h"

// The desktop's settings portal (org.freedesktop.portal.Settings), which serves the settings of
// sandboxed and unsandboxed programs alike. It is never started for this: where none runs on the
// session bus, there is none.
//
// Asked at once, in a thread and on a connection of its own, so that the toolkit starts up
// meanwhile; to be called once, first thing. A portal gets 500 ms to answer; a later answer is
// not taken.
void StartReadingPortal();

// The portal's settings, read and followed: the answer, waiting for it until at most 100 ms after
// it was asked for, or else, while one may still come, a source that has none yet and is Changed
// once it comes. Null where no portal answered in the right form. Once the application
// exists.
std::unique_ptr<SettingsSource> PortalSettings();
