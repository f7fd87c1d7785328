#include "window/platform/line_edit_speech_faults.h"

// No AT-SPI here, so no screen reader reading Qt's line edit through it.
void InstallWholeAttributeRuns() {}
void SettleCaret(QLineEdit* /*box*/) {}
