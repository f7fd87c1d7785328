#include "window/platform/wayland/xdg_toplevel_request.h"

#include <QGuiApplication>

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <vector>

#include "window/platform/wayland/wayland_client_symbol.h"

bool SendToplevelRequest(QWindow* window, std::uint32_t opcode,
                         std::initializer_list<std::int32_t> arguments) {
  auto* toplevel = static_cast<wl_proxy*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel", window));
  if (toplevel == nullptr) {
    return false;
  }
  decltype(&wl_proxy_marshal_array_flags) marshal = nullptr;
  decltype(&wl_proxy_get_version) version = nullptr;
  if (!FindWaylandClientSymbol("wl_proxy_marshal_array_flags", marshal) ||
      !FindWaylandClientSymbol("wl_proxy_get_version", version)) {
    return false;
  }
  std::vector<wl_argument> values(arguments.size());
  auto value = values.begin();
  for (const std::int32_t argument : arguments) {
    (value++)->i = argument;
  }
  marshal(toplevel, opcode, nullptr, version(toplevel), 0, values.data());
  return true;
}
