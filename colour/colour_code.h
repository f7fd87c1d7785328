#pragma once

#include <string>

#include "colour/colour_types.h"

// Upper-case hex with no leading zeros ("0", "A", "12C"); a negative component gives the four
// digits of its 16-bit two's complement (-1 gives "FFFF").
std::string ComponentHex(Component component);

// Red, green and blue hex in turn, a single digit padded with one "0" in front and a longer part
// left whole: 15, 16, 255 give "0F10FF"; 300, 0, 0 give "12C0000".
std::string ColourCode(const ColourComponents& components);
