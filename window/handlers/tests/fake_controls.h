#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "window/handlers/form_controls.h"

// The ASCII text as code points: what the handlers write is decimal or hex digits.
inline std::u32string AsciiCodePoints(std::string_view text) {
  std::u32string points;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ADD_FAILURE() << "the fake controls hold ASCII text only: " << text;
    }
    points += static_cast<char32_t>(c);
  }
  return points;
}

// Controls held in maps, with every operation written to a log in the order it happened.
// An operation whose log entry is in `failing` fails instead, e.g. "get Text2" or "swatch".
class FakeControls : public FormControls {
 public:
  std::map<Control, std::u32string> texts = {{Control::Text1, U"0"},
                                             {Control::Text2, U"0"},
                                             {Control::Text3, U"0"},
                                             {Control::Text4, U""}};
  std::map<Control, Component> values = {
      {Control::HScroll1, 0}, {Control::HScroll2, 0}, {Control::HScroll3, 0}};
  std::optional<ColourValue> swatch;
  std::vector<std::string> log;
  std::set<std::string> failing;

  std::optional<std::u32string> GetText(Control box) override {
    if (!Record("get " + std::string(ControlName(box))) || !texts.contains(box)) {
      return std::nullopt;
    }
    return texts[box];
  }

  bool SetText(Control box, std::string_view text) override {
    if (!Record("set " + std::string(ControlName(box)) + "=" + std::string(text)) ||
        !texts.contains(box)) {
      return false;
    }
    texts[box] = AsciiCodePoints(text);
    return true;
  }

  std::optional<Component> GetValue(Control bar) override {
    if (!Record("value " + std::string(ControlName(bar))) || !values.contains(bar)) {
      return std::nullopt;
    }
    return values[bar];
  }

  bool SetBackColour(ColourValue colour) override {
    if (!Record("swatch")) {
      return false;
    }
    swatch = colour;
    return true;
  }

 private:
  bool Record(const std::string& entry) {
    log.push_back(entry);
    return !failing.contains(entry) && !failing.contains(entry.substr(0, entry.find('=')));
  }
};
