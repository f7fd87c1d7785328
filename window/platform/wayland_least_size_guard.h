#pragma once

// Qt's Wayland plugin gives a window whatever size the compositor configures, even one below the
// least size the window told the compositor (xdg-shell leaves that limit to the client). GNOME
// Shell 48 sizes a window leaving fullscreen within the least and greatest sizes Qt told it in
// fullscreen, which leave out Qt's title bar and edges: the fixed window comes back 301x208 with
// its title bar, cut short by it, and minimise and restore keep it so. Seen with Qt 6.8 on GNOME
// Shell 48; Qt 6.4 takes configured sizes in the same way, and so do qtwayland's sources as 6.9
// began; GNOME Shell 43 gives the window back its size. No upstream report or change yet: it can go
// once Qt keeps a window at least at its least size, or GNOME restores the size from before
// fullscreen. Once called, a top-level window the compositor makes smaller than its least size,
// neither fullscreen nor maximised, takes that size back before it is painted. Call it before the
// first window is shown. On X11 it does nothing; where there is no Wayland, its no-op twin is
// built.
void KeepLeastSizeOnWayland();
