#include "window/platform/wayland_fresh_buffer_repaint.h"

// No Wayland here, so no fresh buffers of Qt's Wayland plugin to fill.
void RepaintFreshBuffersWholeOnWayland() {}
