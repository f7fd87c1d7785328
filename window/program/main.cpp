#include <QLocale>

#include "window/form/fatal_error_report.h"
#include "window/form/form1.h"
#include "window/platform/wayland_fresh_buffer_repaint.h"
#include "window/platform/wayland_maximise_guard.h"
#include "window/platform/wayland_server_side_frame.h"
#include "window/program/display.h"
#include "window/program/gtk_accessible_twin.h"
#include "window/program/program_identity.h"
#include "window/program/translations.h"

int main(int argc, char* argv[]) {
  KeepGtkAccessibleTwinOffTheBus();
  const std::unique_ptr<QApplication> app = OpenDisplay(argc, argv);
  LeaveFrameToCompositorOnWayland();
  TakeBackMaximiseOnWayland();
  RepaintFreshBuffersWholeOnWayland();
  SetProgramIdentity();
  const Translations translations(QLocale::system());
  // A failure ends the program with status 1 once its report is closed.
  Form1 form([](QWidget* window, const Failure& failure) {
    FatalErrorReport(window, failure);
    QApplication::exit(1);
  });
  form.show();
  return QApplication::exec();
}
