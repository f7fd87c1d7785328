#include "window/platform/gtk_accessible_twin.h"

// No GTK theme of Qt's here, so no GTK bridge to keep off the bus.
void KeepGtkAccessibleTwinOffTheBus() {}
