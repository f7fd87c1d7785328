#pragma once

// Where the Wayland compositor draws window frames itself (it offers zxdg_decoration_manager_v1,
// as sway and KDE's kwin do), tells Qt to draw none of its own. Qt 6.4 to 6.7 answer "may this
// window have Qt's title bar?" by initialising their EGL integration, which loads the graphics
// driver into a program that only ever draws in shared memory; Qt 6.8 no longer does. Call it
// once the application exists and before the first window is shown. Where the compositor draws
// no frames (weston, GNOME's mutter), where the user has chosen for Qt through its own
// QT_WAYLAND_* variables, and on X11, it does nothing; where there is no Wayland, its no-op twin
// is built.
void LeaveFrameToCompositorOnWayland();
