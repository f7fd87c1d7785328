#pragma once

// Gives every swatch an accessible text: the colour it shows, as its description says it. A
// screen reader's review of the window, which reads text and names, then reaches the colour.
void InstallSwatchAccessible();
