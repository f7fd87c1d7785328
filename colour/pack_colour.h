#pragma once

#include "colour/colour_types.h"
#include "colour/result.h"

// red + 256 * green + 65536 * blue, a component above 255 counting as 255.
// A negative component gives InvalidArgument rather than spilling into its neighbour's byte.
Result<ColourValue, ComponentError> PackColour(const ColourComponents& components);
