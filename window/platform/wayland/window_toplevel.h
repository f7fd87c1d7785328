#pragma once

struct xdg_toplevel;
class QWindow;

// The xdg_toplevel Qt's Wayland plugin holds for a window; nullptr where it holds none (a window
// not shown yet, or one of another shell). A request sent on it goes out in Qt's next batch, with
// the window's next commit. Asked of Qt's QPA native interface (nativeResourceForWindow).
xdg_toplevel* WindowToplevel(QWindow* window);
