#pragma once

// Guards against Qt telling a Wayland compositor a window's least and greatest sizes without the
// title bar and edges Qt draws itself (where the compositor draws no frames: weston, GNOME), while
// the compositor takes them as sizes of the whole window, Qt's frame included. GNOME's then asks
// the fixed window for a size smaller than it is, and shows it first where it would put that size,
// moving it once the window has answered. Once called, every top-level window's sizes go out again
// with Qt's frame counted whenever Qt has sent them or the window is shown, so that the compositor
// places the window once, where it stays, in the compositor's units: Qt's sizes grown by the scale
// the program has Qt apply (QT_SCALE_FACTOR, the user's or the desktop's text size), which
// per-screen factors the user sets (QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI) are not counted in.
// Each window's toplevel comes from Qt's QPA native interface (see WindowToplevel). Call it before
// the first window is shown. On X11 it does nothing.
// Qt 6.4.0 to 6.6.1 have the fault. qtwayland's "Client: Switch QWaylandXdgSurface::setSizeHints
// to the window content geometry" (426dab92, in 6.6.2 and 6.7.0) mended it, so from Qt 6.6.2 on
// the build takes the no-op twin; it can go once that is the oldest Qt built against.
void CountFrameInSizeHintsOnWayland(double scale);
