/*
 * Multiplies the desktops' text factors and caps the product at kLargestTextScale.
 */
#include "window/look/text_scale.h"

#include <algorithm>

#include "window/desktop/desktop_text_scale.h"
#include "window/desktop/kde_text_size.h"

double TextScale(double gnome_text_scale, bool wayland) {
  const double factor = (wayland ? gnome_text_scale : 1) * KdeTextSize(wayland);
  // A product of 0.8 gives 1.
  return factor > 1 ? std::min(factor, kLargestTextScale) : 1;
}
