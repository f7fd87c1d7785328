/*
 * Opens the display, shows the form and runs the event loop. The application object is the first
 * local, so it is destroyed last.
 */
#include <QLocale>

#include "window/display.h"
#include "window/fatal_error_report.h"
#include "window/form1.h"
#include "window/program_identity.h"
#include "window/translations.h"
#include "window/wayland_maximise_guard.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = OpenDisplay(argc, argv);
  SetProgramIdentity();
  const Translations translations(QLocale::system());
  Form1 form(FatalErrorReport);
  form.show();
  // show() has created the native window by now, so windowHandle() has one to give.
  TakeBackMaximiseOnWayland(form.windowHandle());
  return QApplication::exec();
}
