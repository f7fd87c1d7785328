#include "window/look/text_scale.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

#include "window/desktop/desktop_text_scale.h"
#include "window/desktop/kde_text_size.h"

namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";

bool UserScales() {
  for (const char* name : {kScaleFactor, "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
    if (!qEnvironmentVariableIsEmpty(name)) {
      return true;
    }
  }
  return false;
}

}  // namespace

double TextScale(double gnome_text_scale, bool wayland) {
  const double factor = (wayland ? gnome_text_scale : 1) * KdeTextSize(wayland);
  return factor > 1 ? std::min(factor, kLargestTextScale) : 1;
}

double ScaleWindowsBy(double factor) {
  if (!UserScales() && factor != 1) {
    qputenv(kScaleFactor, QByteArray::number(factor));
  }
  // Read as Qt reads it; what is set is a usable factor (see DropUnusableScaleSettings).
  bool ok = false;
  const double applied = qgetenv(kScaleFactor).toDouble(&ok);
  return ok ? applied : 1;
}
