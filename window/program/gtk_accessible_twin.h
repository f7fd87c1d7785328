#pragma once

// Qt's GTK platform theme starts GTK inside the program, and GTK's accessibility bridge then
// puts a second, empty application on the accessibility bus for the same process, ahead of Qt's
// own; a screen reader or a tool that finds the program by its process meets no controls. This
// keeps GTK's bridge off the bus; Qt's bridge and the theme are unaffected. Call it before the
// application is built, where the theme loads.
// Needed with Qt 6.4's theme on GTK 3.24 and at-spi2-core 2.46 (Debian 12).
void KeepGtkAccessibleTwinOffTheBus();
