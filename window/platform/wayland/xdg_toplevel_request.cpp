#include "window/platform/wayland/xdg_toplevel_request.h"

#include <QGuiApplication>

#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <vector>

bool SendToplevelRequest(QWindow* window, std::uint32_t opcode,
                         std::initializer_list<std::int32_t> arguments) {
  auto* toplevel = static_cast<wl_proxy*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel", window));
  if (toplevel == nullptr) {
    return false;
  }
  // Qt's Wayland plugin has loaded libwayland-client by now, not in the global scope; the program
  // does not link it, so that a start-up on X11 does not load it for nothing.
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) {
    return false;
  }
  const auto marshal = reinterpret_cast<decltype(&wl_proxy_marshal_array_flags)>(
      dlsym(library, "wl_proxy_marshal_array_flags"));
  const auto version =
      reinterpret_cast<decltype(&wl_proxy_get_version)>(dlsym(library, "wl_proxy_get_version"));
  if (marshal != nullptr && version != nullptr) {
    std::vector<wl_argument> values(arguments.size());
    auto value = values.begin();
    for (const std::int32_t argument : arguments) {
      (value++)->i = argument;
    }
    marshal(toplevel, opcode, nullptr, version(toplevel), 0, values.data());
  }
  dlclose(library);
  return marshal != nullptr && version != nullptr;
}
