#pragma once

class SettingsSource;

// The look GNOME's settings ask of every program.
enum class Look {
  Usual,
  Dark,
  HighContrast,
  HighContrastDark,
};

// Dark where org.gnome.desktop.interface color-scheme is prefer-dark or gtk-theme names a dark
// theme (Adwaita-dark, HighContrastInverse, any name ending in -dark); high contrast where
// org.gnome.desktop.a11y.interface high-contrast is on or gtk-theme names a HighContrast theme.
// Keys the desktop does not publish count as off.
Look LookFrom(const SettingsSource& settings);
