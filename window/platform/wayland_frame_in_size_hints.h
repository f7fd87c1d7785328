#pragma once

// Qt 6.4 to 6.6 tell a Wayland compositor a window's least and greatest sizes without the title
// bar and edges Qt draws itself (on weston and GNOME), while the compositor takes them as sizes of
// the whole window, Qt's frame included; fixed in Qt 6.7. GNOME's then asks the fixed window for
// a size smaller than it is, and shows it first where it would put that size, moving it once the
// window has answered. Once called, every top-level window's sizes go out again with Qt's frame
// counted whenever Qt has sent them or the window is shown, so that the compositor places the
// window once, where it stays. Call it before the first window is shown. On X11 it does nothing;
// where there is no Wayland, its no-op twin is built.
void CountFrameInSizeHintsOnWayland();
