#pragma once

class SettingsSource;

// The look the desktop's settings ask of every program.
enum class Look {
  Usual,
  Dark,
  HighContrast,
  HighContrastDark,
};

// Dark where org.gnome.desktop.interface color-scheme is prefer-dark or gtk-theme names a dark
// theme (Adwaita-dark, HighContrastInverse, any name ending in -dark); high contrast where
// org.gnome.desktop.a11y.interface high-contrast is on or gtk-theme names a HighContrast theme.
// Where the desktop offers the cross-desktop org.freedesktop.appearance keys, as KDE Plasma's
// portal and GNOME's do, color-scheme 1 (prefer dark) and contrast 1 (higher) stand for GNOME's
// color-scheme and high-contrast; GNOME's count where they are the only ones. Keys the desktop
// does not publish count as off.
Look LookFrom(const SettingsSource& settings);
