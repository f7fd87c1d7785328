#pragma once

#include <QPalette>

// The window's colours for the looks a platform's palette may not give. Dark: light text on dark
// window, boxes and buttons, at least 4.5:1. High contrast: black on white, or white on black
// where it is also dark; text at least 7:1, selections and highlights at least 4.5:1.
QPalette DarkPalette();
QPalette HighContrastPalette(bool dark);

// Whether a palette already is dark: its window darker than its text.
bool IsDark(const QPalette& palette);
