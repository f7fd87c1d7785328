#include "colour/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The background moved towards black or white in twentieths, the first step that reaches the
// contrast.
Rgb Towards(const Rgb& background, double contrast) {
  const double luminance = Luminance(background);
  const bool darker = (luminance + 0.05) / 0.05 >= 1.05 / (luminance + 0.05);
  const Rgb end = darker ? Rgb{0, 0, 0} : Rgb{1, 1, 1};
  for (int step = 0; step <= 20; ++step) {
    const double t = step / 20.0;
    const Rgb mixed{background.red + (end.red - background.red) * t,
                    background.green + (end.green - background.green) * t,
                    background.blue + (end.blue - background.blue) * t};
    if (Contrast(mixed, background) >= contrast) {
      return mixed;
    }
  }
  return end;
}

}  // namespace

double Luminance(const Rgb& colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double Contrast(const Rgb& a, const Rgb& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb DeepEdge(const Rgb& background) {
  return Towards(background, 4.5);
}

Rgb Edge(const Rgb& background) {
  return Towards(background, kLeastControlContrast);
}
