#pragma once

#include <string>
#include <string_view>

// The UTF-8 text with each ASCII digit written as the digit of the same value in the script whose
// digits start at zero; every other byte as it was.
inline std::string DigitsInScript(std::string_view text, char32_t zero) {
  std::string written;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      written += c;
      continue;
    }
    const char32_t point = zero + static_cast<char32_t>(c - '0');
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (point < 0x80) {
      written += byte(point);
    } else if (point < 0x800) {
      written += {byte(0xC0 | point >> 6), byte(0x80 | (point & 0x3F))};
    } else if (point < 0x10000) {
      written +=
          {byte(0xE0 | point >> 12), byte(0x80 | (point >> 6 & 0x3F)), byte(0x80 | (point & 0x3F))};
    } else {
      written += {byte(0xF0 | point >> 18), byte(0x80 | (point >> 12 & 0x3F)),
                  byte(0x80 | (point >> 6 & 0x3F)), byte(0x80 | (point & 0x3F))};
    }
  }
  return written;
}
