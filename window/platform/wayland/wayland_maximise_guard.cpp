#include "window/platform/wayland_maximise_guard.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <wayland-client.h>

#include "window/platform/on_wayland.h"
#include "window/platform/wayland/qt_wayland_objects.h"
#include "xdg-shell-client-protocol.h"

namespace {

// Qt's frame thread flushes the connection whenever frame events come in, so the maximise request
// can go out alone before it is taken back. The compositor then answers each with a configure,
// and Qt, applying the maximised one alone, takes the compositor's size and the compositor ends
// the connection. Two round trips, on a queue of their own so that nothing of Qt's is dispatched
// here, have both answers read before Qt next dispatches its own: a compositor answers a round
// trip at once, and a state request once the batch it came in has been handled.
void WaitForAnswers(wl_display* display) {
  wl_event_queue* queue = wl_display_create_queue(display);
  for (int trip = 0; trip < 2; ++trip) {
    if (wl_display_roundtrip_queue(display, queue) < 0) {
      break;
    }
  }
  wl_event_queue_destroy(queue);
}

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
  // The state changes at once inside the title bar's click, while the request is mostly still in
  // Qt's outgoing queue; the taking back then goes out in the same batch, and the compositor sends
  // nothing.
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
    if (wl_display* display = QtWaylandDisplay()) {
      WaitForAnswers(display);
    }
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
