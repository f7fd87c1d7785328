#include "window/platform/wayland/qt_wayland_objects.h"

#include <QGuiApplication>

#include <qpa/qplatformnativeinterface.h>

xdg_toplevel* WindowToplevel(QWindow* window) {
  return static_cast<xdg_toplevel*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel", window));
}

wl_display* QtWaylandDisplay() {
  return static_cast<wl_display*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
}
