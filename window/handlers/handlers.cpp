#include "window/handlers/handlers.h"

#include <iterator>

#include "colour/colour_code.h"
#include "colour/decimal_text.h"
#include "colour/pack_colour.h"
#include "colour/parse_component.h"
#include "window/handlers/form_controls.h"

namespace {

Failure ControlFailed(Control control) {
  return {FailureKind::ControlOperationFailed, control};
}

// The box whose number PackColour refused, so the report can point at it.
Control FirstNegativeBox(const ColourComponents& c) {
  if (c.red < 0) {
    return Control::Text1;
  }
  return c.green < 0 ? Control::Text2 : Control::Text3;
}

}  // namespace

std::optional<Failure> ApplyColour(FormControls& controls) {
  Component parts[std::size(kRows)] = {};
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Control box = ValueBox(kRows[i]);
    const std::optional<std::u32string> text = controls.GetText(box);
    if (!text) {
      return ControlFailed(box);
    }
    const auto parsed = ParseComponent(*text);
    if (!parsed.ok()) {
      return Failure{KindOf(parsed.error()), box};
    }
    parts[i] = parsed.value();
  }
  const ColourComponents components{parts[0], parts[1], parts[2]};

  const auto colour = PackColour(components);
  if (!colour.ok()) {
    return Failure{KindOf(colour.error()), FirstNegativeBox(components)};
  }
  if (!controls.SetBackColour(colour.value())) {
    return ControlFailed(Control::Picture1);
  }
  if (!controls.SetText(Control::Text4, "")) {
    return ControlFailed(Control::Text4);
  }
  if (!controls.SetText(Control::Text4, ColourCode(components))) {
    return ControlFailed(Control::Text4);
  }
  return std::nullopt;
}

std::optional<Failure> BarChanged(FormControls& controls, Row row) {
  const std::optional<Component> value = controls.GetValue(Bar(row));
  if (!value) {
    return ControlFailed(Bar(row));
  }
  if (!controls.SetText(ValueBox(row), DecimalText(*value))) {
    return ControlFailed(ValueBox(row));
  }
  return ApplyColour(controls);
}
