#include "window/platform/wayland_fresh_buffer_repaint.h"

// Built where there is no Wayland, or where Qt fills a fresh buffer whole itself (6.8.2 on).
void RepaintFreshBuffersWholeOnWayland() {}
