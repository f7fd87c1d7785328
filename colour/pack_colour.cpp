#include "colour/pack_colour.h"

#include <algorithm>

Result<ColourValue, ComponentError> PackColour(const ColourComponents& components) {
  const Component parts[] = {components.red, components.green, components.blue};
  ColourValue value = 0;
  int shift = 0;
  for (const Component part : parts) {
    if (part < 0) {
      return ComponentError::InvalidArgument;
    }
    value |= static_cast<ColourValue>(std::min<int>(part, 255)) << shift;
    shift += 8;
  }
  return value;
}
