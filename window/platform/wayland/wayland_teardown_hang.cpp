#include "window/platform/wayland_teardown_hang.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

void EndBeforeTeardownOnWayland(int status) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  std::fflush(nullptr);
  std::_Exit(status);
}
