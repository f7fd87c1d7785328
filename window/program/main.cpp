#include <QLocale>

#include "window/form/fatal_error_report.h"
#include "window/form/form1.h"
#include "window/platform/wayland_teardown_hang.h"
#include "window/program/start_up.h"
#include "window/program/translations.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = StartUp(argc, argv);
  const Translations translations(QLocale::system());
  // A failure ends the program with status 1 once its report is closed.
  Form1 form([](QWidget* window, const Failure& failure) {
    FatalErrorReport(window, failure);
    QApplication::exit(1);
  });
  FollowDesktop(app.get());
  form.show();
  const int status = QApplication::exec();
  EndBeforeTeardownOnWayland(status);
  return status;
}
