#include "window/platform/wayland_maximise_guard.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include "window/platform/on_wayland.h"
#include "window/platform/wayland/window_toplevel.h"
#include "xdg-shell-client-protocol.h"

namespace {

// Guards each top-level window as Qt creates its native window, whichever part of the program
// shows it.
class MaximiseGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window != nullptr && window->isTopLevel()) {
        // Once a window, however often Qt makes its native window again.
        connect(window, &QWindow::windowStateChanged, this, &MaximiseGuard::TakeBack,
                Qt::UniqueConnection);
      }
    }
    return false;
  }

 private:
  // The state changes at once inside the title bar's click, while the request is still in Qt's
  // outgoing queue; the taking back goes out in the same batch, and the compositor sends nothing.
  void TakeBack(Qt::WindowState state) {
    auto* window = qobject_cast<QWindow*>(sender());
    if (state != Qt::WindowMaximized || window == nullptr) {
      return;
    }
    xdg_toplevel* toplevel = WindowToplevel(window);
    if (toplevel == nullptr) {
      return;
    }
    xdg_toplevel_unset_maximized(toplevel);
    // Qt's own record follows, so the next click maximises again rather than restoring. Qt sends
    // nothing for this: the compositor never applied the maximised state.
    window->setWindowStates(Qt::WindowNoState);
  }
};

}  // namespace

void TakeBackMaximiseOnWayland() {
  if (!OnWayland()) {
    return;
  }
  qApp->installEventFilter(new MaximiseGuard(qApp));
}
