#pragma once

#include <QByteArrayList>

// Where the window, at the scale Qt gives it on the screen it opens on, would not fit that screen
// whole with its frame, starts the program again in its place at the largest scale at which it
// fits (its usual size at least), after one line that names what asked for more: among
// `asked_by`, the scale settings in force as they are to be named, and X11's Xft.dpi. To be
// called once the application exists and before any window; `arguments` are the program's own as
// it was started, null-terminated.
void FitWindowToScreen(char** arguments, const QByteArrayList& asked_by);
