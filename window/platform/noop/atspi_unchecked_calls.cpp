#include "window/platform/atspi_unchecked_calls.h"

// No AT-SPI here, so no client of it to check.
void GuardAtSpiCalls() {}
