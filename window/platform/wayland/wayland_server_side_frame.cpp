#include "window/platform/wayland_server_side_frame.h"

#include <QByteArray>
#include <QGuiApplication>

#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <cstring>

namespace {

// The variables by which a user decides for Qt how its windows are framed and drawn: any one of
// them set, and Qt is left to do as it is told.
constexpr const char* kUsersChoice[] = {
    "QT_WAYLAND_DISABLE_WINDOWDECORATION",   // frames off, or on whatever else Qt finds
    "QT_WAYLAND_DECORATION",                 // the frame Qt should draw where one is wanted
    "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION",  // the graphics integration Qt should load
    "QT_WAYLAND_SHELL_INTEGRATION",          // the shell, which may have no server-side frames
};

// The parts of libwayland-client used here. Qt's Wayland plugin has loaded that library; the
// program does not link it, so that a start-up on X11 does not load it for nothing.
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

template <class Symbol>
bool Find(void* library, const char* name, Symbol& symbol) {
  symbol = reinterpret_cast<Symbol>(dlsym(library, name));
  return symbol != nullptr;
}

bool Load(void* library, WaylandClient& client) {
  return Find(library, "wl_display_create_queue", client.createQueue) &&
         Find(library, "wl_event_queue_destroy", client.destroyQueue) &&
         Find(library, "wl_proxy_create_wrapper", client.createWrapper) &&
         Find(library, "wl_proxy_wrapper_destroy", client.destroyWrapper) &&
         Find(library, "wl_proxy_set_queue", client.setQueue) &&
         Find(library, "wl_proxy_get_version", client.version) &&
         Find(library, "wl_proxy_marshal_flags", client.marshal) &&
         Find(library, "wl_proxy_add_listener", client.addListener) &&
         Find(library, "wl_proxy_destroy", client.destroy) &&
         Find(library, "wl_display_roundtrip_queue", client.roundtrip) &&
         Find(library, "wl_registry_interface", client.registryInterface);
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
  // The plugin's libraries are not in the global scope: ask for the one already loaded.
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) {
    return false;
  }
  bool found = false;
  WaylandClient client{};
  if (Load(library, client)) {
    wl_event_queue* queue = client.createQueue(display);
    auto* wrapper = static_cast<wl_proxy*>(client.createWrapper(display));
    client.setQueue(wrapper, queue);
    wl_proxy* registry = client.marshal(wrapper, WL_DISPLAY_GET_REGISTRY, client.registryInterface,
                                        client.version(wrapper), 0, nullptr);
    client.destroyWrapper(wrapper);
    static const wl_registry_listener listener{NoteGlobal, IgnoreRemoval};
    client.addListener(
        registry, reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(&listener)),
        &found);
    if (client.roundtrip(display, queue) < 0) {
      found = false;
    }
    client.destroy(registry);
    client.destroyQueue(queue);
  }
  dlclose(library);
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
