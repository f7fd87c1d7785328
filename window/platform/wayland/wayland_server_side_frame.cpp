#include "window/platform/wayland_server_side_frame.h"

#include <QByteArray>
#include <QGuiApplication>

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

#include "window/platform/wayland/qt_wayland_objects.h"

namespace {

// The variables by which a user decides for Qt how its windows are framed and drawn: any one of
// them set, and Qt is left to do as it is told.
constexpr const char* kUsersChoice[] = {
    "QT_WAYLAND_DISABLE_WINDOWDECORATION",   // frames off, or on whatever else Qt finds
    "QT_WAYLAND_DECORATION",                 // the frame Qt should draw where one is wanted
    "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION",  // the graphics integration Qt should load
    "QT_WAYLAND_SHELL_INTEGRATION",          // the shell, which may have no server-side frames
};

void NoteGlobal(void* found, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    *static_cast<bool*>(found) = true;
  }
}

void IgnoreRemoval(void*, wl_registry*, std::uint32_t) {}

// Whether the compositor offers server-side frames: one round trip on Qt's own connection, on a
// queue of its own so that nothing of Qt's is read or dispatched here.
bool CompositorDrawsFrames(wl_display* display) {
  wl_event_queue* queue = wl_display_create_queue(display);
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
  wl_registry* registry = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  bool found = false;
  static const wl_registry_listener listener{NoteGlobal, IgnoreRemoval};
  wl_registry_add_listener(registry, &listener, &found);
  if (wl_display_roundtrip_queue(display, queue) < 0) {
    found = false;
  }
  wl_registry_destroy(registry);
  wl_event_queue_destroy(queue);
  return found;
}

}  // namespace

void LeaveFrameToCompositorOnWayland() {
  // Only Qt's plain Wayland platform: its wayland-egl twin is asked for by name, EGL and all.
  if (QGuiApplication::platformName() != QLatin1String("wayland")) {
    return;
  }
  for (const char* variable : kUsersChoice) {
    if (qEnvironmentVariableIsSet(variable)) {
      return;
    }
  }
  wl_display* display = QtWaylandDisplay();
  // Qt reads this when it shows its first window, and never again. Qt still leaves each window's
  // frame to the compositor; one that asks for the client's own gets a window without a frame.
  if (display != nullptr && CompositorDrawsFrames(display)) {
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  }
}
