#include "window/program/window_fits_screen.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "window/form/layout.h"
#include "window/program/unusable_scale_settings.h"

namespace {

// Room for a frame around the window, in the window's own units: Qt's title bar and edges where
// it draws them (33 high, 6 wide), a window manager's or a desktop's panels besides.
constexpr double kFrameWidth = 16;
constexpr double kFrameHeight = 48;
constexpr int kUsualDpi = 96;
// What a start that found the window too large hands to the next, for the one line it says.
constexpr char kTooLarge[] = "COLOUR_MIXER_WINDOW_TOO_LARGE";

// QT_SCREEN_SCALE_FACTORS's entry for the screen: "2;1" in the order of the screens, or
// "name=2;other=1"; 1 where none is given for it.
double ScreenFactor(const QScreen& screen) {
  const QByteArrayList entries = qgetenv(kScreenScaleFactorsSetting).split(';');
  const qsizetype index = QGuiApplication::screens().indexOf(&screen);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QByteArray& entry = entries[i];
    const qsizetype equals = entry.lastIndexOf('=');
    if (equals > 0 ? entry.left(equals) == screen.name().toUtf8() : i == index) {
      bool ok = false;
      const double factor = entry.mid(equals + 1).toDouble(&ok);
      return ok ? factor : 1;
    }
  }
  return 1;
}

double EnvironmentFactor(const char* name) {
  bool ok = false;
  const double factor = qgetenv(name).toDouble(&ok);
  return ok ? factor : 1;
}

// Into the new program only the three standard streams go.
void CloseOnExec() {
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) {
    return;
  }
  while (const dirent* entry = readdir(folder)) {
    const int descriptor = std::atoi(entry->d_name);
    if (descriptor > 2 && descriptor != dirfd(folder)) {
      fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    }
  }
  closedir(folder);
}

}  // namespace

void FitWindowToScreen(char** arguments, const QByteArrayList& asked_by) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  const double settings_factor = EnvironmentFactor(kScaleFactorSetting) * ScreenFactor(*screen);
  const bool font_dpi = !qEnvironmentVariableIsEmpty(kFontDpiSetting);
  // Qt's factor for the window: the scale settings' and the font DPI's, X11's own Xft.dpi
  // included; on Wayland the compositor's own scale besides, which stays as it is.
  const double factor =
      x11 ? screen->devicePixelRatio()
          : settings_factor * (font_dpi ? EnvironmentFactor(kFontDpiSetting) / kUsualDpi : 1);
  // Where an earlier start of this run found the window too large, what it found.
  QByteArray too_large = qgetenv(kTooLarge);
  qunsetenv(kTooLarge);
  const QSize room = screen->availableGeometry().size();
  const double fits = std::min(room.width() / (layout::kWindowWidth + kFrameWidth),
                               room.height() / (layout::kWindowHeight + kFrameHeight));
  // Two decimals, down, so that the window fits the next time it is measured. At very large
  // factors the screen's size in the window's units is too coarse to fit it at once, and it is
  // measured again at the factor this gives.
  const double fitted = std::max(1.0, std::floor(factor * fits * 100) / 100);
  if (!(fits < 1 && fitted < factor)) {
    if (!too_large.isEmpty()) {
      std::fprintf(stderr, "colour-mixer: %s; shown at %g times\n", too_large.constData(), factor);
    }
    return;
  }
  if (too_large.isEmpty()) {
    QByteArrayList asking = asked_by;
    const double dpi = kUsualDpi * factor / settings_factor;
    if (x11 && !font_dpi && qRound(dpi) != kUsualDpi) {
      asking << "Xft.dpi " + QByteArray::number(dpi, 'g', 10);
    }
    too_large = "the window at " + QByteArray::number(factor) +
                " times its size would not fit the screen (" + asking.join(", ") + ")";
  }
  qputenv(kTooLarge, too_large);
  qputenv(kScaleFactorSetting, QByteArray::number(fitted));
  qunsetenv(kScreenScaleFactorsSetting);
  if (x11 || font_dpi) {
    qputenv(kFontDpiSetting, QByteArray::number(kUsualDpi));
  }
  CloseOnExec();
  execv("/proc/self/exe", arguments);
  std::perror("colour-mixer: cannot start again");
  std::_Exit(1);
}
