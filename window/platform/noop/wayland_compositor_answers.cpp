#include "window/platform/wayland_compositor_answers.h"

// Built where there is no Wayland.
bool WaylandCompositorAnswers() {
  return false;
}
