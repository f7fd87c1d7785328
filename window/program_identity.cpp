#include "window/program_identity.h"

#include <QApplication>
#include <QIcon>

void SetProgramIdentity() {
  QApplication::setApplicationName(QStringLiteral("colour-mixer"));
  QApplication::setApplicationVersion(QStringLiteral(COLOUR_MIXER_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(COLOUR_MIXER_APP_ID));
  // Rendered from the scalable icon when the program is built, so that no SVG renderer has to
  // load at start-up.
  QIcon icon;
  for (const int size : {COLOUR_MIXER_ICON_SIZES}) {
    icon.addFile(QStringLiteral(":/icons/colour-mixer-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
}
