#pragma once

// Guards against a second, empty application on the accessibility bus for the program's process:
// Qt's GTK platform theme starts GTK inside the program, and GTK's accessibility bridge puts an
// application of its own there, ahead of Qt's; a screen reader or a tool that finds the program
// by its process meets no controls. This keeps GTK's bridge off the bus; Qt's bridge and the theme
// are unaffected. Call it before the application is built, where the theme loads.
// Seen with Qt 6.4.2 (GTK 3.24.38, at-spi2-core 2.46) and Qt 6.8.2 (GTK 3.24.49, at-spi2-core
// 2.56): Qt's theme calls gtk_init() with GTK's bridge on. No upstream report or fix is known, so
// the guard is built on every Qt; it can go once Qt's theme keeps GTK's bridge off itself.
void KeepGtkAccessibleTwinOffTheBus();
