#include "window/platform/wayland_least_size_guard.h"

// No Wayland here, so no compositor that sizes the window below its least size.
void KeepLeastSizeOnWayland() {}
