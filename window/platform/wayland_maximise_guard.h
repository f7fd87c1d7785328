#pragma once

class QWindow;

// Qt's own title bar on Wayland (drawn where the compositor draws none, as weston and GNOME do)
// offers maximise whatever the window's flags. A maximised window must take the compositor's size,
// which a fixed window cannot, and the compositor then ends the connection. This takes each
// maximise request back before the compositor answers it, so the window stays as it was. On X11 it
// does nothing; where there is no Wayland, its no-op twin is built.
void TakeBackMaximiseOnWayland(QWindow* window);
