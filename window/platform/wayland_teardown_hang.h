#pragma once

// Qt 6.4's Wayland plugin can hang for ever as the program ends, most often on a busy machine:
// tearing down the display connection stops its reader thread while that thread still holds a
// read prepared for it but not yet made, and the other reader thread (frame callbacks) then
// waits on that read in libwayland, out of reach of its own stop. The plugin's reader threads
// are unchanged in this up to Qt 6.8. Called with the status the event loop ended with, it ends
// the process there and then on Wayland, with what was printed flushed: the teardown only frees
// what the system takes back anyway. On X11 it returns; where there is no Wayland, its no-op
// twin is built.
void EndBeforeTeardownOnWayland(int status);
