#include "window/platform/font_configuration_ahead.h"

// Built where the toolkit reads no fontconfig.
void ReadFontConfigurationAhead() {}
