#pragma once

// Whether a Wayland compositor takes connections where Qt's Wayland plugin would connect
// (WAYLAND_DISPLAY, in XDG_RUNTIME_DIR unless it is a path): one connection opened and closed, so
// that the platform that will open is known before the application exists. True without asking
// where the compositor has handed the program a connection of its own (WAYLAND_SOCKET), which
// only Qt may take. Where there is no Wayland, its no-op twin answers false.
bool WaylandCompositorAnswers();
