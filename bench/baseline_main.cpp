// The toolkit's floor: a bare Qt Widgets program showing the same twelve widgets at the same
// places as colour-mixer's window, and doing nothing else.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Form1"));
  window.setFixedSize(301, 208);
  (new QFrame(&window))->setGeometry(32, 8, 233, 65);
  for (int row = 0; row < 3; ++row) {
    (new QLineEdit(QStringLiteral("0"), &window))->setGeometry(224, 80 + 24 * row, 57, 18);
  }
  (new QPushButton(QStringLiteral("Command1"), &window))->setGeometry(104, 160, 89, 33);
  const char* captions[] = {"赤", "緑", "青"};
  for (int row = 0; row < 3; ++row) {
    (new QLabel(QString::fromUtf8(captions[row]), &window))->setGeometry(16, 80 + 24 * row, 57, 17);
  }
  for (int row = 0; row < 3; ++row) {
    auto* bar = new QScrollBar(Qt::Horizontal, &window);
    bar->setRange(0, 255);
    bar->setGeometry(56, 80 + 24 * row, 161, 17);
  }
  (new QLineEdit(&window))->setGeometry(200, 168, 81, 18);
  window.show();
  return QApplication::exec();
}
