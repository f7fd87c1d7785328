#pragma once

// A colour on screen: sRGB red, green and blue, each 0 to 1.
struct Rgb {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// The WCAG relative luminance: 0 for black, 1 for white.
double Luminance(const Rgb& colour);

// The WCAG contrast ratio of two colours, from 1 (equal luminance) to 21 (black and white), in
// either order.
double Contrast(const Rgb& a, const Rgb& b);

// The least contrast by which what shows a control, its edge or its focus, stands out from what
// is beside it: 3:1, as WCAG asks of parts of a window that are not text.
inline constexpr double kLeastControlContrast = 3.0;

// Edge colours for a background, moved from it towards black or white, whichever lets the
// contrast reach further, just far enough: the deep edge at least 4.5:1 against it, the edge
// at least kLeastControlContrast.
Rgb DeepEdge(const Rgb& background);
Rgb Edge(const Rgb& background);
