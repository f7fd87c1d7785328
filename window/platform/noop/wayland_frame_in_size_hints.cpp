#include "window/platform/wayland_frame_in_size_hints.h"

// No Wayland here, so no frame of Qt's own to count.
void CountFrameInSizeHintsOnWayland() {}
