#include "window/platform/wayland_least_size_guard.h"

#include <QGuiApplication>
#include <QWindow>

#include "window/platform/on_wayland.h"

namespace {

// The compositor's size reaches the window as a resize event, after the state that came with it
// and before the window paints at that size; the size taken back here is the one painted and
// sent.
class LeastSizeGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      auto* window = qobject_cast<QWindow*>(watched);
      const Qt::WindowStates sizedByCompositor = Qt::WindowMaximized | Qt::WindowFullScreen;
      if (window != nullptr && window->isTopLevel() &&
          !(window->windowStates() & sizedByCompositor)) {
        const QSize least = window->size().expandedTo(window->minimumSize());
        if (least != window->size()) {
          window->resize(least);
        }
      }
    }
    return false;
  }
};

}  // namespace

void KeepLeastSizeOnWayland() {
  if (!OnWayland()) {
    return;
  }
  qApp->installEventFilter(new LeastSizeGuard(qApp));
}
