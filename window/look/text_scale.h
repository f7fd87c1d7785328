#pragma once

class SettingsSource;

// The whole window, layout and text alike, grown by the factor the desktop asks its text to grow
// by, so that the fixed layout keeps its proportions: GNOME's text-scaling-factor on Wayland (on
// X11 it already reaches Qt as the X server's Xft.dpi), and KDE's font size and forced font DPI
// (see KdeTextSize). Nothing where the user gives Qt a scale of their own (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI), or where the desktop asks for smaller text: below its
// normal size Qt paints only part of the window. To be called before any window is made; the
// settings may be null.
void ScaleAsDesktopTextIs(const SettingsSource* settings);
