#include "window/platform/gtk_accessible_twin.h"

#include <QByteArray>
#include <QtGlobal>

void KeepGtkAccessibleTwinOffTheBus() {
  // GTK's bridge stays away wherever this is set; the program shows no GTK widget of its own.
  qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
}
