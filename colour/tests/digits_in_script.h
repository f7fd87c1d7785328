#pragma once

#include <string>
#include <string_view>

// The text with each ASCII digit written as the digit of the same value in the script whose
// digits start at zero; every other code point as it was.
inline std::u32string DigitsInScript(std::u32string_view text, char32_t zero) {
  std::u32string written(text);
  for (char32_t& c : written) {
    if (c >= U'0' && c <= U'9') {
      c = zero + (c - U'0');
    }
  }
  return written;
}
