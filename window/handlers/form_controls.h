#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "colour/colour_types.h"
#include "window/handlers/controls.h"

// How the handlers reach the window. Every operation can fail: an empty optional or false.
class FormControls {
 public:
  virtual ~FormControls() = default;

  // The whole text of Text1..Text4, as code points.
  [[nodiscard]] virtual std::optional<std::u32string> GetText(Control box) = 0;
  // Replaces the whole text of Text1..Text4 with the UTF-8 text.
  [[nodiscard]] virtual bool SetText(Control box, std::string_view text) = 0;
  // The value of HScroll1..HScroll3, 0 to 255.
  [[nodiscard]] virtual std::optional<Component> GetValue(Control bar) = 0;
  // The background of Picture1, shown once the handler returns to the event loop.
  [[nodiscard]] virtual bool SetBackColour(ColourValue colour) = 0;
};
