#pragma once

#include <string_view>

#include "colour/colour_types.h"
#include "colour/result.h"

// Reads a value box's text as code points: one optional sign (+, -, U+2212 or a full-width sign)
// and decimal digits of one script (any Unicode Nd digits; ASCII and full-width count as one), with
// any Unicode white space and invisible format marks around them, but not inside. A well-formed
// number outside -32768..32767 gives OutOfRange, however long; anything else, a surrogate or a
// value past U+10FFFF and the empty text too, NotANumber.
Result<Component, ComponentError> ParseComponent(std::u32string_view text);
