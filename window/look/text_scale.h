#pragma once

// The factor the whole window grows by, layout and text alike, as the desktop grows its text, so
// that the fixed layout keeps its proportions: GNOME's text-scaling-factor on Wayland (on X11 it
// already reaches Qt as the X server's Xft.dpi), and KDE's font size and forced font DPI (see
// KdeTextSize). 1 where the desktop asks for smaller text: below its normal size Qt paints only
// part of the window. `gnome_text_scale` is GNOME's factor as the desktop publishes it (1 where
// it publishes none); `wayland`, whether the application is to open on Wayland.
double TextScale(double gnome_text_scale, bool wayland);
