#pragma once

// Guards against a hang of Qt's Wayland plugin as the program ends, most often on a busy machine:
// tearing down the display connection stops its reader thread while that thread still holds a
// read prepared for it but not yet made, and the other reader thread (frame callbacks) then
// waits on that read in libwayland, out of reach of its own stop. Called with the status the
// event loop ended with, it ends the process there and then on Wayland, with what was printed
// flushed: the teardown only frees what the system takes back anyway. On X11 it returns.
// Seen with Qt 6.4.2. The plugin's reader threads (EventThread in qwaylanddisplay.cpp) stop the
// same way up to 6.8.0 and its 6.8 branch of October 2024, and a run cannot show a race absent.
// No upstream report or fix is known, so the guard is built on every Qt; it can go once the
// reader thread cancels the read prepared for it as it stops.
void EndBeforeTeardownOnWayland(int status);
