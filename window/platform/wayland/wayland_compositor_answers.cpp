#include "window/platform/wayland_compositor_answers.h"

#include <QtGlobal>

#include <wayland-client.h>

bool WaylandCompositorAnswers() {
  // libwayland takes that connection on the first connect, and Qt would find it gone.
  if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
    return true;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    return false;
  }
  wl_display_disconnect(display);
  return true;
}
