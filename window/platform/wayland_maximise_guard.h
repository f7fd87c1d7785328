#pragma once

// Guards against the maximise that Qt's own title bar on Wayland (drawn where the compositor
// draws none, as weston and GNOME do) offers on every window whatever its flags, Form1's and the
// failure message box's, by its button or a double click. A maximised window must take the
// compositor's size, which a fixed window cannot: some compositors then end the connection,
// GNOME's moves the window to the corner with its frame cut short. Once called, each maximise
// request of every top-level window the program creates is taken back before the compositor
// answers it, or, where Qt has already sent it, before Qt applies the answer, so the window stays
// as and where it was. Call it before the first window is shown.
// On X11 it does nothing.
// Every Qt so far has the fault: qtwayland's title bars (bradient, and adwaita on GNOME from 6.8)
// and its xdg-shell requests ask nothing of the window's flags or fixed size, up to 6.8.0 and its
// development branch of October 2024. No upstream report or fix is known, so the guard is built
// on every Qt; it can go once Qt's title bar leaves maximise out where the flags do.
void TakeBackMaximiseOnWayland();
