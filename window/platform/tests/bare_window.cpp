// A bare Qt window, fixed in size, with none of the program's guards: what Qt alone does, for the
// tests that find each of Qt's faults exactly where the build has its guard. One child paints all
// its own pixels orange, as the swatch paints its colour; below it a line edit, as the boxes are,
// that takes no focus, so that no caret blinks in the pictures taken of the window.
#include <QApplication>
#include <QLineEdit>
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
  auto* box = new QLineEdit(QStringLiteral("0"), &window);
  box->setGeometry(32, 96, 105, 21);
  box->setFocusPolicy(Qt::NoFocus);
  window.show();
  return QApplication::exec();
}
