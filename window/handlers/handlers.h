#pragma once

#include <optional>

#include "window/handlers/controls.h"
#include "window/handlers/failure.h"

class FormControls;

// Reads Text1, Text2, Text3 in turn, sets the swatch, then rewrites Text4 with the colour code.
// Stops at the first failing step; what it changed before that stays changed.
[[nodiscard]] std::optional<Failure> ApplyColour(FormControls& controls);

// Writes the row's bar value into the row's value box, then runs ApplyColour.
[[nodiscard]] std::optional<Failure> BarChanged(FormControls& controls, Row row);
