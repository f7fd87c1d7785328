#include "window/program/program_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <initializer_list>

void SetProgramIdentity() {
  QApplication::setApplicationName(QStringLiteral("colour-mixer"));
  QApplication::setApplicationVersion(QStringLiteral(COLOUR_MIXER_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(COLOUR_MIXER_APP_ID));
  QIcon icon;
  for (const int size : std::initializer_list<int>{COLOUR_MIXER_ICON_SIZES}) {
    const QResource pixels(QStringLiteral(":/icons/colour-mixer-%1.rgba").arg(size));
    icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_RGBA8888)));
  }
  QApplication::setWindowIcon(icon);
}
