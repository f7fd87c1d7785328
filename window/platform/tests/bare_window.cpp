// A bare Qt window, fixed in size, with none of the program's guards: what Qt alone does, for the
// tests that find each of Qt's faults exactly where the build has its guard.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare_window"));
  window.setFixedSize(301, 208);
  window.show();
  return QApplication::exec();
}
