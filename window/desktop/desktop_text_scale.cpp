/*
 * Reduces a desktop setting to a usable text factor, 1 when in doubt.
 */
#include "window/desktop/desktop_text_scale.h"

double TextScalingFactor(const QVariant& value) {
  if (value.metaType().id() != QMetaType::Double) {
    return 1;
  }
  const double factor = value.toDouble();
  return factor >= 0.5 && factor <= 3 ? factor : 1;
}
