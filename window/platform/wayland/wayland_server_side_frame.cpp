#include "window/platform/wayland_server_side_frame.h"

#include <QByteArray>
#include <QGuiApplication>

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <cstring>

#include "window/platform/wayland/wayland_client_symbol.h"

namespace {

// The variables by which a user decides for Qt how its windows are framed and drawn: any one of
// them set, and Qt is left to do as it is told.
constexpr const char* kUsersChoice[] = {
    "QT_WAYLAND_DISABLE_WINDOWDECORATION",   // frames off, or on whatever else Qt finds
    "QT_WAYLAND_DECORATION",                 // the frame Qt should draw where one is wanted
    "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION",  // the graphics integration Qt should load
    "QT_WAYLAND_SHELL_INTEGRATION",          // the shell, which may have no server-side frames
};

// The parts of libwayland-client used here.
struct WaylandClient {
  decltype(&wl_display_create_queue) createQueue;
  decltype(&wl_event_queue_destroy) destroyQueue;
  decltype(&wl_proxy_create_wrapper) createWrapper;
  decltype(&wl_proxy_wrapper_destroy) destroyWrapper;
  decltype(&wl_proxy_set_queue) setQueue;
  decltype(&wl_proxy_get_version) version;
  decltype(&wl_proxy_marshal_flags) marshal;
  decltype(&wl_proxy_add_listener) addListener;
  decltype(&wl_proxy_destroy) destroy;
  decltype(&wl_display_roundtrip_queue) roundtrip;
  const wl_interface* registryInterface;
};

bool Load(WaylandClient& client) {
  return FindWaylandClientSymbol("wl_display_create_queue", client.createQueue) &&
         FindWaylandClientSymbol("wl_event_queue_destroy", client.destroyQueue) &&
         FindWaylandClientSymbol("wl_proxy_create_wrapper", client.createWrapper) &&
         FindWaylandClientSymbol("wl_proxy_wrapper_destroy", client.destroyWrapper) &&
         FindWaylandClientSymbol("wl_proxy_set_queue", client.setQueue) &&
         FindWaylandClientSymbol("wl_proxy_get_version", client.version) &&
         FindWaylandClientSymbol("wl_proxy_marshal_flags", client.marshal) &&
         FindWaylandClientSymbol("wl_proxy_add_listener", client.addListener) &&
         FindWaylandClientSymbol("wl_proxy_destroy", client.destroy) &&
         FindWaylandClientSymbol("wl_display_roundtrip_queue", client.roundtrip) &&
         FindWaylandClientSymbol("wl_registry_interface", client.registryInterface);
}

void NoteGlobal(void* found, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
    *static_cast<bool*>(found) = true;
  }
}

void IgnoreRemoval(void*, wl_registry*, std::uint32_t) {}

// Whether the compositor offers server-side frames: one round trip on Qt's own connection, on a
// queue of its own so that nothing of Qt's is read or dispatched here.
bool CompositorDrawsFrames(wl_display* display) {
  WaylandClient client{};
  if (!Load(client)) {
    return false;
  }
  wl_event_queue* queue = client.createQueue(display);
  auto* wrapper = static_cast<wl_proxy*>(client.createWrapper(display));
  client.setQueue(wrapper, queue);
  wl_proxy* registry = client.marshal(wrapper, WL_DISPLAY_GET_REGISTRY, client.registryInterface,
                                      client.version(wrapper), 0, nullptr);
  client.destroyWrapper(wrapper);
  bool found = false;
  static const wl_registry_listener listener{NoteGlobal, IgnoreRemoval};
  client.addListener(
      registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)),
      &found);
  if (client.roundtrip(display, queue) < 0) {
    found = false;
  }
  client.destroy(registry);
  client.destroyQueue(queue);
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
  auto* display = static_cast<wl_display*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
  // Qt reads this when it shows its first window, and never again. Qt still leaves each window's
  // frame to the compositor; one that asks for the client's own gets a window without a frame.
  if (display != nullptr && CompositorDrawsFrames(display)) {
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  }
}
