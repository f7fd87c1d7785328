#pragma once

// Where the Wayland compositor draws window frames itself (it offers zxdg_decoration_manager_v1,
// as sway and KDE's kwin do), tells Qt to draw none of its own. It guards against Qt answering
// "may this window have Qt's title bar?" by initialising its EGL integration, which loads the
// graphics driver into a program that only ever draws in shared memory. Call it once the
// application exists and before the first window is shown. Where the compositor draws no frames
// (weston, GNOME's mutter), where the user has chosen for Qt through its own QT_WAYLAND_*
// variables, and on X11, it does nothing. It asks the compositor over Qt's own wl_display, which
// Qt's QPA native interface hands out (nativeResourceForIntegration).
// Qt 6.4.0 to 6.7 have the fault. qtwayland's "QWaylandDisplay: Allow software-only deco and
// don't init GL needlessly" (3652666c, landed again as 4c2fd790, in 6.8.0) mended it, so from Qt
// 6.8.0 on the build takes the no-op twin, and a compositor that asks the window for its own frame
// gets Qt's; it can go once that is the oldest Qt built against.
void LeaveFrameToCompositorOnWayland();
