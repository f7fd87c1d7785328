#include "window/look/desktop_look.h"

#include "window/desktop/settings_source.h"

Look LookFrom(const SettingsSource& settings) {
  const QString interface = QStringLiteral("org.gnome.desktop.interface");
  const QString theme = settings.Value(interface, QStringLiteral("gtk-theme")).toString();
  const bool dark = settings.Value(interface, QStringLiteral("color-scheme")).toString() ==
                        QLatin1String("prefer-dark") ||
                    theme.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive) ||
                    theme.compare(QLatin1String("HighContrastInverse"), Qt::CaseInsensitive) == 0;
  const bool high_contrast = settings
                                 .Value(QStringLiteral("org.gnome.desktop.a11y.interface"),
                                        QStringLiteral("high-contrast"))
                                 .toBool() ||
                             theme.startsWith(QLatin1String("HighContrast"), Qt::CaseInsensitive);
  if (high_contrast) {
    return dark ? Look::HighContrastDark : Look::HighContrast;
  }
  return dark ? Look::Dark : Look::Usual;
}
