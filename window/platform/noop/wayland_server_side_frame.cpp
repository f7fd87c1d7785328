#include "window/platform/wayland_server_side_frame.h"

// Built where there is no Wayland, or where Qt decides about its title bar without loading the
// graphics driver (6.8.0 on).
void LeaveFrameToCompositorOnWayland() {}
