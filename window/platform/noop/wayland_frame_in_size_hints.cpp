#include "window/platform/wayland_frame_in_size_hints.h"

// Built where there is no Wayland, or where Qt counts its own frame in the sizes (6.6.2 on).
void CountFrameInSizeHintsOnWayland(double) {}
