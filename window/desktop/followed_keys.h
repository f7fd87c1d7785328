#pragma once

#include <QString>
#include <QVariant>

// A desktop setting the window follows: its schema (a portal namespace), its key, and the one
// D-Bus type its value is taken in; a value of any other type counts as the key's default.
struct FollowedKey {
  const char* schema;
  const char* key;
  char type;  // 'b' boolean, 'd' double, 's' text, 'u' unsigned 32-bit
};

// GNOME's keys, and the cross-desktop ones that portals of other desktops offer too. GNOME's text
// size is read from GSettings alone (see DesktopTextScale).
inline constexpr FollowedKey kFollowedKeys[] = {
    {"org.gnome.desktop.interface", "gtk-theme", 's'},
    {"org.gnome.desktop.interface", "color-scheme", 's'},
    {"org.gnome.desktop.a11y.interface", "high-contrast", 'b'},
    {"org.freedesktop.appearance", "color-scheme", 'u'},
    {"org.freedesktop.appearance", "contrast", 'u'},
};

// The followed key of that schema and name, or null.
const FollowedKey* FindFollowedKey(const QString& schema, const QString& key);

// The schemas the keys are in, each once, in the order above.
QStringList FollowedSchemas();
