#pragma once

#include <QColor>

#include "colour/contrast.h"

// Between Qt's colours and the colour library's, channel for channel.
inline Rgb ToRgb(const QColor& colour) {
  return {colour.redF(), colour.greenF(), colour.blueF()};
}

inline QColor ToQColor(const Rgb& colour) {
  return QColor::fromRgbF(static_cast<float>(colour.red), static_cast<float>(colour.green),
                          static_cast<float>(colour.blue));
}
