#pragma once

// Whether the session's desktop goes by that name ("GNOME", "KDE") among the names it gives the
// programs it starts, colon-separated, in XDG_CURRENT_DESKTOP.
bool OnDesktop(const char* name);
