#pragma once

// The factor the whole window grows by, layout and text alike, as the desktop grows its text, so
// that the fixed layout keeps its proportions: GNOME's text-scaling-factor on Wayland (on X11 it
// already reaches Qt as the X server's Xft.dpi), and KDE's font size and forced font DPI (see
// KdeTextSize). 1 where the desktop asks for smaller text: below its normal size Qt paints only
// part of the window. `gnome_text_scale` is GNOME's factor as the desktop publishes it (1 where
// it publishes none); `wayland`, whether the application is to open on Wayland.
double TextScale(double gnome_text_scale, bool wayland);

// Has Qt grow every window by the factor, through its own QT_SCALE_FACTOR, which it reads once as
// the application starts: to be called before then. Nothing where the user gives Qt a scale of
// their own (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI). Returns the factor Qt is to
// apply to every window, the user's or this one.
double ScaleWindowsBy(double factor);
