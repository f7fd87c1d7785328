#pragma once

// The toolkit reads the system's font configuration only at the window's first text, once it has
// connected to the display; at some 6 ms it is the longest single step of the start-up. Read on a
// thread of its own from here, it is there when the toolkit asks for it.
//
// Only where the C library lets one thread read the environment while another writes it (glibc
// 2.40 on): fontconfig reads it throughout, and the toolkit's start writes it (Qt's GTK theme on
// Wayland adds the cursor's theme and size; GTK and Qt's X11 plugin take the launcher's startup
// id out). Before 2.40, setenv can free the array a reader is walking and unsetenv moves entries
// under it, and the toolkit reads the configuration itself, as it always has. To be called before
// the application. Where there is no fontconfig, its no-op twin does nothing.
void ReadFontConfigurationAhead();
