#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "window/handlers/form_controls.h"

// Controls held in maps, with every operation written to a log in the order it happened.
// An operation whose log entry is in `failing` fails instead, e.g. "get Text2" or "swatch".
class FakeControls : public FormControls {
 public:
  std::map<Control, std::string> texts = {
      {Control::Text1, "0"}, {Control::Text2, "0"}, {Control::Text3, "0"}, {Control::Text4, ""}};
  std::map<Control, Component> values = {
      {Control::HScroll1, 0}, {Control::HScroll2, 0}, {Control::HScroll3, 0}};
  std::optional<ColourValue> swatch;
  std::vector<std::string> log;
  std::set<std::string> failing;

  std::optional<std::string> GetText(Control box) override {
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
    texts[box] = text;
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
