#include "window/platform/wayland_frame_in_size_hints.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "window/platform/on_wayland.h"
#include "window/platform/wayland/qt_wayland_objects.h"
#include "xdg-shell-client-protocol.h"

namespace {

// Qt's sizes of a top-level window, grown by the frame Qt draws about it (none where the
// compositor draws the frame, or in fullscreen); 0 where the window has no greatest size. In the
// compositor's units, grown by Qt's own scale.
void SendSizesWithFrame(QWindow* window, qreal scale) {
  xdg_toplevel* toplevel = WindowToplevel(window);
  if (toplevel == nullptr) {
    return;
  }
  const QMargins frame = window->frameMargins();
  const QSize least = window->minimumSize().grownBy(frame) * scale;
  const QSize greatest = window->maximumSize();
  const QSize most = greatest.grownBy(frame) * scale;
  const int width = greatest.width() >= QWIDGETSIZE_MAX ? 0 : most.width();
  const int height = greatest.height() >= QWIDGETSIZE_MAX ? 0 : most.height();
  xdg_toplevel_set_min_size(toplevel, least.width(), least.height());
  xdg_toplevel_set_max_size(toplevel, width, height);
}

// Qt sends a window's sizes as it gives the window its toplevel, just before the window is
// first exposed, and again as they change; each time, the sizes with the frame follow in the same
// batch, before the commit that makes them count.
class FrameInSizeHints : public QObject {
 public:
  FrameInSizeHints(qreal scale, QObject* parent) : QObject(parent), scale_(scale) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window != nullptr && window->isTopLevel()) {
        SendSizesWithFrame(window, scale_);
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
      SendSizesWithFrame(window, scale_);
    }
  }

  const qreal scale_;
};

}  // namespace

void CountFrameInSizeHintsOnWayland(double scale) {
  if (!OnWayland()) {
    return;
  }
  qApp->installEventFilter(new FrameInSizeHints(scale, qApp));
}
