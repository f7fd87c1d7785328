#include "window/platform/wayland/window_toplevel.h"

#include <QGuiApplication>

#include <qpa/qplatformnativeinterface.h>

xdg_toplevel* WindowToplevel(QWindow* window) {
  return static_cast<xdg_toplevel*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel", window));
}
