#pragma once

#include <cstdint>

// One colour component as typed into a value box: a signed 16-bit number, not yet limited to
// 0..255.
using Component = std::int16_t;

struct ColourComponents {
  Component red = 0;
  Component green = 0;
  Component blue = 0;
};

// Red in bits 0-7, green in 8-15, blue in 16-23, bits 24-31 zero.
using ColourValue = std::uint32_t;

enum class ComponentError {
  NotANumber,       // the text is not a whole number
  OutOfRange,       // a whole number outside -32768..32767
  InvalidArgument,  // a component that cannot be packed into a colour
};
