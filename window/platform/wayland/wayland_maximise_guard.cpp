#include "window/platform/wayland_maximise_guard.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <dlfcn.h>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"

namespace {

// xdg_toplevel.unset_maximized, sent through libwayland-client as its generated stub would send
// it. Qt's Wayland plugin has loaded that library by now; the program does not link it, so that
// a start-up on X11 does not load it for nothing.
void UnsetMaximized(xdg_toplevel* toplevel) {
  using Marshal = wl_proxy* (*)(wl_proxy*, std::uint32_t opcode, const wl_interface*,
                                std::uint32_t version, std::uint32_t flags, ...);
  using Version = std::uint32_t (*)(wl_proxy*);
  // The plugin's libraries are not in the global scope: ask for the one already loaded.
  void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) {
    return;
  }
  const auto marshal = reinterpret_cast<Marshal>(dlsym(library, "wl_proxy_marshal_flags"));
  const auto version = reinterpret_cast<Version>(dlsym(library, "wl_proxy_get_version"));
  if (marshal != nullptr && version != nullptr) {
    auto* proxy = reinterpret_cast<wl_proxy*>(toplevel);
    marshal(proxy, XDG_TOPLEVEL_UNSET_MAXIMIZED, nullptr, version(proxy), 0);
  }
  dlclose(library);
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
  // The state changes at once inside the title bar's click, while the request is still in Qt's
  // outgoing queue; the taking back goes out in the same batch, and the compositor sends nothing.
  void TakeBack(Qt::WindowState state) {
    auto* window = qobject_cast<QWindow*>(sender());
    if (state != Qt::WindowMaximized || window == nullptr) {
      return;
    }
    auto* toplevel = static_cast<xdg_toplevel*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel",
                                                                            window));
    if (toplevel == nullptr) {
      return;
    }
    UnsetMaximized(toplevel);
    // Qt's own record follows, so the next click maximises again rather than restoring. Qt sends
    // nothing for this: the compositor never applied the maximised state.
    window->setWindowStates(Qt::WindowNoState);
  }
};

}  // namespace

void TakeBackMaximiseOnWayland() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  qApp->installEventFilter(new MaximiseGuard(qApp));
}
