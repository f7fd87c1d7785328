#include <QApplication>

#include "window/fatal_error_report.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("colour-mixer"));
  QApplication::setApplicationVersion(QStringLiteral(COLOUR_MIXER_VERSION));
  Form1 form(FatalErrorReport);
  form.show();
  return QApplication::exec();
}
