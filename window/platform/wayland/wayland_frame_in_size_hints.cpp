#include "window/platform/wayland_frame_in_size_hints.h"

#include <QGuiApplication>
#include <QWindow>

#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>

#include "window/platform/wayland/window_toplevel.h"
#include "xdg-shell-client-protocol.h"

namespace {

// Qt's sizes of a top-level window, grown by the frame Qt draws about it (none where the
// compositor draws the frame, or in fullscreen); 0 where the window has no greatest size. In the
// compositor's units, where Qt's own scale (QT_SCALE_FACTOR) has grown the window.
void SendSizesWithFrame(QWindow* window) {
  xdg_toplevel* toplevel = WindowToplevel(window);
  if (toplevel == nullptr) {
    return;
  }
  const QMargins frame = window->frameMargins();
  const qreal scale = QHighDpiScaling::factor(window);
  const QSize least = window->minimumSize().grownBy(frame) * scale;
  const QSize greatest = window->maximumSize();
  const QSize most = greatest.grownBy(frame) * scale;
  const int width = greatest.width() >= QWINDOWSIZE_MAX ? 0 : most.width();
  const int height = greatest.height() >= QWINDOWSIZE_MAX ? 0 : most.height();
  xdg_toplevel_set_min_size(toplevel, least.width(), least.height());
  xdg_toplevel_set_max_size(toplevel, width, height);
}

// Qt sends a window's sizes as it gives the window its toplevel, just before the window is
// first exposed, and again as they change; each time, the sizes with the frame follow in the same
// batch, before the commit that makes them count.
class FrameInSizeHints : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window != nullptr && window->isTopLevel()) {
        SendSizesWithFrame(window);
        for (const auto changed : {&QWindow::minimumWidthChanged, &QWindow::minimumHeightChanged,
                                   &QWindow::maximumWidthChanged, &QWindow::maximumHeightChanged}) {
          connect(window, changed, this, &FrameInSizeHints::Resend, Qt::UniqueConnection);
        }
      }
    }
    return false;
  }

 private:
  void Resend() {
    if (auto* window = qobject_cast<QWindow*>(sender())) {
      SendSizesWithFrame(window);
    }
  }
};

}  // namespace

void CountFrameInSizeHintsOnWayland() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  qApp->installEventFilter(new FrameInSizeHints(qApp));
}
