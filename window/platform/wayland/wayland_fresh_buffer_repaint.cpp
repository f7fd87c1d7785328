#include "window/platform/wayland_fresh_buffer_repaint.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "window/platform/on_wayland.h"

namespace {

// The plugin asks for that repaint with QWindow::requestUpdate(), the one update request sent to
// a widget's native window rather than to the widget; it is seen here just before Qt handles it,
// so the widgets marked here are painted in the same repaint.
class FreshBufferRepaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && watched->isWindowType()) {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == watched) {
          for (QWidget* widget : window->findChildren<QWidget*>()) {
            widget->update();
          }
        }
      }
    }
    return false;
  }
};

}  // namespace

void RepaintFreshBuffersWholeOnWayland() {
  if (!OnWayland()) {
    return;
  }
  qApp->installEventFilter(new FreshBufferRepaint(qApp));
}
