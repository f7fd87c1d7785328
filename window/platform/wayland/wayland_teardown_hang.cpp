#include "window/platform/wayland_teardown_hang.h"

#include <cstdio>
#include <cstdlib>

#include "window/platform/on_wayland.h"

void EndBeforeTeardownOnWayland(int status) {
  if (!OnWayland()) {
    return;
  }
  std::fflush(nullptr);
  std::_Exit(status);
}
