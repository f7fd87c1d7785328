#include <QApplication>
#include <QLocale>

#include "window/fatal_error_report.h"
#include "window/form1.h"
#include "window/translations.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("colour-mixer"));
  QApplication::setApplicationVersion(QStringLiteral(COLOUR_MIXER_VERSION));
  // Wayland shells find the window's icon and name through the desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral(COLOUR_MIXER_APP_ID));
  const Translations translations(QLocale::system());
  Form1 form(FatalErrorReport);
  form.show();
  return QApplication::exec();
}
