#include "window/platform/wayland/wayland_client_symbol.h"

#include <dlfcn.h>

void* WaylandClientSymbol(const char* name) {
  // The plugin's libraries are not in the global scope: ask for the one already loaded. It stays
  // loaded as long as the plugin, which is the whole run.
  static void* library = nullptr;
  if (library == nullptr) {
    library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  }
  return library != nullptr ? dlsym(library, name) : nullptr;
}
