#pragma once

// The names and icon by which desktops know the program: its name and version, the desktop
// entry that Wayland shells match the window with, and the icon X11 task bars show.
void SetProgramIdentity();
