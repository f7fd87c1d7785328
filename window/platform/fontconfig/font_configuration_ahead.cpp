#include "window/platform/font_configuration_ahead.h"

#include <features.h>
#include <fontconfig/fontconfig.h>

#include <thread>

void ReadFontConfigurationAhead() {
#if __GLIBC_PREREQ(2, 40)
  // Joined as the program ends, long after it is done. Where the toolkit asks before then,
  // fontconfig reads the configuration for it too, and keeps whichever read ends first.
  static const std::jthread reading(FcInit);
#endif
}
