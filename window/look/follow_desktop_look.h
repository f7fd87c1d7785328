#pragma once

class SettingsSource;

// The window's colours as GNOME's settings ask (see LookFrom): dark, or high contrast with edges
// that can be seen, from now on and again at each change of the settings. Where the platform's
// palette already is dark as asked (Qt's GTK theme on a dark GTK theme, KDE's colour schemes, Qt
// 6.8 on the portal's dark colour scheme), it is kept; where Qt gives a light one (Qt 6.4 reads no
// colour scheme), the program's dark palette replaces it. High contrast is the program's own on
// every Qt. The source lives as long as the application.
void FollowDesktopLook(SettingsSource* settings);
