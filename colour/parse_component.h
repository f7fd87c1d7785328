#pragma once

#include <string_view>

#include "colour/colour_types.h"
#include "colour/result.h"

// Reads a value box's UTF-8 text: blanks (space, tab, U+3000) around one optional sign and
// decimal digits, full-width digits and signs counting as ASCII. A well-formed number outside
// -32768..32767 gives OutOfRange, however long; anything else, the empty text too, NotANumber.
Result<Component, ComponentError> ParseComponent(std::string_view text);
