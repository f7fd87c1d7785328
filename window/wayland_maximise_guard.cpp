#include "window/wayland_maximise_guard.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef COLOUR_MIXER_WAYLAND
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"
#endif

void TakeBackMaximiseOnWayland([[maybe_unused]] QWindow* window) {
#ifdef COLOUR_MIXER_WAYLAND
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  // The state changes at once inside the title bar's click, while the request is still in Qt's
  // outgoing queue; the taking back goes out in the same batch, and the compositor sends nothing.
  QObject::connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
    if (state != Qt::WindowMaximized) {
      return;
    }
    auto* toplevel = static_cast<xdg_toplevel*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel",
                                                                            window));
    if (toplevel == nullptr) {
      return;
    }
    xdg_toplevel_unset_maximized(toplevel);
    // Qt's own record follows, so the next click maximises again rather than restoring. Qt sends
    // nothing for this: the compositor never applied the maximised state.
    window->setWindowStates(Qt::WindowNoState);
  });
#endif
}
