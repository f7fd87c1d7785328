#include "window/look/desktop_look.h"

#include <optional>

#include "window/desktop/settings_source.h"

namespace {

// The cross-desktop appearance keys: color-scheme 1 asks for dark, contrast 1 for higher
// contrast. Nothing where the desktop does not offer them.
std::optional<bool> Appearance(const SettingsSource& settings, const char* key) {
  const QVariant value =
      settings.Value(QStringLiteral("org.freedesktop.appearance"), QLatin1String(key));
  if (!value.isValid()) {
    return std::nullopt;
  }
  return value.toUInt() == 1;
}

}  // namespace

Look LookFrom(const SettingsSource& settings) {
  const QString interface = QStringLiteral("org.gnome.desktop.interface");
  const QString theme = settings.Value(interface, QStringLiteral("gtk-theme")).toString();
  const bool dark =
      Appearance(settings, "color-scheme")
          .value_or(settings.Value(interface, QStringLiteral("color-scheme")).toString() ==
                    QLatin1String("prefer-dark")) ||
      theme.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive) ||
      theme.compare(QLatin1String("HighContrastInverse"), Qt::CaseInsensitive) == 0;
  const bool high_contrast =
      Appearance(settings, "contrast")
          .value_or(settings
                        .Value(QStringLiteral("org.gnome.desktop.a11y.interface"),
                               QStringLiteral("high-contrast"))
                        .toBool()) ||
      theme.startsWith(QLatin1String("HighContrast"), Qt::CaseInsensitive);
  if (high_contrast) {
    return dark ? Look::HighContrastDark : Look::HighContrast;
  }
  return dark ? Look::Dark : Look::Usual;
}
