#include "window/desktop/current_desktop.h"

#include <QByteArrayList>

bool OnDesktop(const char* name) {
  return qgetenv("XDG_CURRENT_DESKTOP").split(':').contains(name);
}
