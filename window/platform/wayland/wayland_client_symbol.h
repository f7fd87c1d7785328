#pragma once

// A function or object of libwayland-client, from the copy Qt's Wayland plugin loaded; false, and
// nullptr, where none is loaded or it lacks the name. The program does not link the library, so
// that a start-up on X11 does not load it for nothing.
void* WaylandClientSymbol(const char* name);

template <class Symbol>
bool FindWaylandClientSymbol(const char* name, Symbol& symbol) {
  symbol = reinterpret_cast<Symbol>(WaylandClientSymbol(name));
  return symbol != nullptr;
}
