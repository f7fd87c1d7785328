#pragma once

// Qt's own title bar on Wayland (drawn where the compositor draws none, as weston and GNOME do)
// offers maximise on every window whatever its flags: Form1's and the failure message box's. A
// maximised window must take the compositor's size, which a fixed window cannot: some compositors
// then end the connection, GNOME's moves the window to the corner with its frame cut short. Once
// called, each maximise request of every top-level window the program creates is taken back
// before the compositor answers it, so the window stays as and where it was. Call it before the
// first window is shown. On X11 it does nothing; where there is no Wayland, its no-op twin is
// built.
void TakeBackMaximiseOnWayland();
