#include "window/platform/wayland_maximise_guard.h"

// No Wayland here, so no title bar of Qt's own to guard.
void TakeBackMaximiseOnWayland() {}
