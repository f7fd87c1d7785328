#pragma once

// Qt's Wayland plugin draws each window into a new, empty buffer of another size when its own
// title bar comes or goes while the window keeps its size (fullscreen and back, where the
// compositor draws no frames, as GNOME's does). It then repaints the window with
// QWidget::repaint(), which leaves out every child that paints all its own pixels (the swatch),
// as if the buffer still held them: they stay transparent holes until they next change. Once
// called, such a repaint takes in every widget of the window. Seen with Qt 6.4; qtwayland's
// sources still ask for the same repaint in 6.8. Call it before the first window is shown. On
// X11 it does nothing; where there is no Wayland, its no-op twin is built.
void RepaintFreshBuffersWholeOnWayland();
