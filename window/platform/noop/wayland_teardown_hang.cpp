#include "window/platform/wayland_teardown_hang.h"

// No Wayland here, so no teardown of Qt's Wayland connection to hang in.
void EndBeforeTeardownOnWayland(int /*status*/) {}
