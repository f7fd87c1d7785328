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

// Edge colours for a background, moved from it towards black or white, whichever lets the
// contrast reach further, just far enough: the deep edge at least 4.5:1 against it, the edge
// at least 3:1.
Rgb DeepEdge(const Rgb& background);
Rgb Edge(const Rgb& background);
