#pragma once

struct wl_display;
struct xdg_toplevel;
class QWindow;

// What Qt's Wayland plugin holds, asked of Qt's QPA native interface (nativeResourceForWindow,
// nativeResourceForIntegration).

// The xdg_toplevel Qt holds for a window; nullptr where it holds none (a window not shown yet, or
// one of another shell). A request sent on it goes out in Qt's next batch, with the window's next
// commit.
xdg_toplevel* WindowToplevel(QWindow* window);

// Qt's own connection to the compositor; nullptr off Wayland.
wl_display* QtWaylandDisplay();
