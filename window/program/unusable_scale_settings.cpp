#include "window/program/unusable_scale_settings.h"

#include <QByteArray>
#include <QtGlobal>

#include <cmath>

#include "window/desktop/desktop_text_scale.h"

// Qt 6.4.2 takes any number here: at 0, nan, inf or 0.0001 the window is never seen, at -1 the
// program crashes, below 1 only part of the window is painted (tried from 0.25 to 0.9), and from
// 1e6 on X11 cannot hold the window's buffer. Up to 100 the window stays within the 32767 pixels
// a side that X11 allows.
namespace {

constexpr double kSmallestFactor = 1;
constexpr double kLargestFactor = kLargestTextScale;
// Style metrics follow the font DPI: the bars' arrows shrink with it, to nothing below a third of
// the usual 96; half of it is the least taken.
constexpr int kSmallestFontDpi = 48;
constexpr int kLargestFontDpi = static_cast<int>(96 * kLargestFactor);

// Read as Qt reads it: a number, blanks around it allowed.
bool UsableFactor(const QByteArray& text) {
  bool ok = false;
  const double factor = text.toDouble(&ok);
  return ok && std::isfinite(factor) && factor >= kSmallestFactor && factor <= kLargestFactor;
}

// "2;1" in the order of the screens, or "name=2;other=1"; empty entries count for nothing.
bool UsableScreenFactors(const QByteArray& text) {
  for (const QByteArray& entry : text.split(';')) {
    const qsizetype equals = entry.lastIndexOf('=');
    const QByteArray factor = equals > 0 ? entry.mid(equals + 1) : entry;
    if (!entry.trimmed().isEmpty() && !UsableFactor(factor)) {
      return false;
    }
  }
  return true;
}

// Qt reads a whole decimal number.
bool UsableFontDpi(const QByteArray& text) {
  bool ok = false;
  const int dpi = text.toInt(&ok);
  return ok && dpi >= kSmallestFontDpi && dpi <= kLargestFontDpi;
}

struct Setting {
  const char* name;
  bool (*usable)(const QByteArray&);
  // What it must be, between which bounds: "a scale factor", 1, 100.
  const char* needed;
  double least, most;
};

constexpr Setting kSettings[] = {
    {kScaleFactorSetting, UsableFactor, "a scale factor", kSmallestFactor, kLargestFactor},
    {kScreenScaleFactorsSetting, UsableScreenFactors, "a list of scale factors", kSmallestFactor,
     kLargestFactor},
    {kFontDpiSetting, UsableFontDpi, "a whole number of dots per inch", kSmallestFontDpi,
     kLargestFontDpi},
};

}  // namespace

QByteArrayList DropUnusableScaleSettings() {
  QByteArrayList dropped;
  for (const Setting& setting : kSettings) {
    // Set but empty is as good as unset, to Qt too.
    if (qEnvironmentVariableIsEmpty(setting.name)) {
      continue;
    }
    const QByteArray value = qgetenv(setting.name);
    if (!setting.usable(value)) {
      dropped << QByteArray(setting.name) + " \"" + value + "\" ignored: not " + setting.needed +
                     " from " + QByteArray::number(setting.least) + " to " +
                     QByteArray::number(setting.most);
      qunsetenv(setting.name);
    }
  }
  return dropped;
}

QByteArrayList UserScaleSettings() {
  QByteArrayList set;
  for (const Setting& setting : kSettings) {
    if (!qEnvironmentVariableIsEmpty(setting.name)) {
      set << QByteArray(setting.name) + " \"" + qgetenv(setting.name) + '"';
    }
  }
  return set;
}

double ScaleWindowsBy(double factor) {
  if (UserScaleSettings().isEmpty() && factor != 1) {
    qputenv(kScaleFactorSetting, QByteArray::number(factor));
  }
  // Read as Qt reads it; what is set is a usable factor (see DropUnusableScaleSettings).
  bool ok = false;
  const double applied = qgetenv(kScaleFactorSetting).toDouble(&ok);
  return ok ? applied : 1;
}
