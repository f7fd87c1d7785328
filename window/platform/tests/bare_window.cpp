// A bare Qt window, fixed in size, with none of the program's guards: what Qt alone does, for the
// tests that find each of Qt's faults exactly where the build has its guard. Its one child paints
// all its own pixels orange, as the swatch paints its colour.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class OpaqueChild : public QWidget {
 public:
  explicit OpaqueChild(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(255, 128, 0)); }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare_window"));
  window.setFixedSize(301, 208);
  (new OpaqueChild(&window))->setGeometry(32, 8, 233, 65);
  window.show();
  return QApplication::exec();
}
