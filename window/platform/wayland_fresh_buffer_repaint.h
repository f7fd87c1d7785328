#pragma once

// Guards against holes in a window whose title bar Qt's Wayland plugin draws. When that title bar
// comes or goes while the window keeps its size (fullscreen and back where the compositor draws
// no frames, as GNOME's does, or a compositor asking for the client's own frame), the plugin draws
// the window into a new, empty buffer of another size and asks for a repaint that leaves out every
// child painting all its own pixels (the swatch): they stay transparent holes until they next
// change. Once called, such a repaint takes in every widget of the window. Call it before the
// first window is shown. On X11 it does nothing.
// Seen with Qt 6.4.2 and not with 6.8.2, the first release found without it. Which change mended
// it is not singled out: qtwayland 6.6.2 to 6.8.0 moved the making of its title bar out of the
// buffer's preparation ("client: Avoid creating decorations in the render thread", c5aed5ae) and
// reworked how its shared-memory buffers are filled (20477f13, 5fd280c6). From Qt 6.8.2 on the
// build takes the no-op twin; it can go once that is the oldest Qt built against.
void RepaintFreshBuffersWholeOnWayland();
