#pragma once

// How much larger than KDE's default (a 10-point font) the user's KDE desktop sets its text: the
// general font's point size from kdeglobals, and on Wayland the font DPI forced in the font
// settings, against 96 (on X11 that DPI already reaches Qt as the X server's Xft.dpi). 1 where
// the desktop is not KDE, or sets neither; kLargestTextScale at most.
double KdeTextSize(bool wayland);
