// The toolkit's floor: a bare Qt Widgets program showing the same twelve widgets at the same
// places as colour-mixer's window, and doing nothing else.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <initializer_list>
#include <utility>

#include "window/form/layout.h"

namespace {

void Place(QWidget* widget, const layout::Rect& rect) {
  widget->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

QScrollBar* Bar(QWidget* window) {
  auto* bar = new QScrollBar(Qt::Horizontal, window);
  bar->setRange(0, 255);
  return bar;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Form1"));
  window.setFixedSize(layout::kWindowWidth, layout::kWindowHeight);
  Place(new QFrame(&window), layout::kPicture1);
  for (const layout::Rect& box : {layout::kText1, layout::kText2, layout::kText3}) {
    Place(new QLineEdit(QStringLiteral("0"), &window), box);
  }
  Place(new QPushButton(QStringLiteral("Command1"), &window), layout::kCommand1);
  const std::pair<const char*, layout::Rect> captions[] = {
      {"赤", layout::kLabel1}, {"緑", layout::kLabel2}, {"青", layout::kLabel3}};
  for (const auto& [caption, rect] : captions) {
    Place(new QLabel(QString::fromUtf8(caption), &window), rect);
  }
  for (const layout::Rect& bar : {layout::kHScroll1, layout::kHScroll2, layout::kHScroll3}) {
    Place(Bar(&window), bar);
  }
  Place(new QLineEdit(&window), layout::kText4);
  window.show();
  return QApplication::exec();
}
