#include "window/platform/wayland_server_side_frame.h"

// No Wayland here, so no compositor to draw the frame.
void LeaveFrameToCompositorOnWayland() {}
