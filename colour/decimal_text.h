#pragma once

#include <string>

#include "colour/colour_types.h"

// Plain decimal digits, a leading "-" when negative; no blanks, no "+", no leading zeros ("0").
std::string DecimalText(Component component);
