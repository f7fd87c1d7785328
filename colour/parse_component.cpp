#include "colour/parse_component.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "colour/digit_zeros.h"

namespace {

// Unicode White_Space, and the invisible format marks that copying from web pages and documents
// carries. The direction overrides U+202D and U+202E are not here: they reorder the digits on
// screen, so the number read would not be the number shown.
bool IsBlank(char32_t c) {
  switch (c) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U' ':
    case U'\u0085':
    case U'\u00A0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
    case U'\u200B':
    case U'\u2060':
    case U'\uFEFF':
    case U'\u200E':
    case U'\u200F':
    case U'\u061C':
    case U'\u202A':
    case U'\u202B':
    case U'\u202C':
      return true;
    default:
      return (c >= U'\u2000' && c <= U'\u200A') || (c >= U'\u2066' && c <= U'\u2069');
  }
}

bool IsMinus(char32_t c) {
  return c == U'-' || c == U'\u2212' || c == U'\uFF0D';
}

bool IsPlus(char32_t c) {
  return c == U'+' || c == U'\uFF0B';
}

struct Digit {
  int value;
  char32_t zero;  // the zero of its script's digits: digits of one number share it
};

// A decimal digit of any script, or nothing. Full-width digits are the ASCII ones typed through
// an input method, so they count as ASCII. A surrogate or a value past U+10FFFF is in no run.
std::optional<Digit> DecimalDigit(char32_t c) {
  // Most text is ASCII, or full-width from a Japanese input method: no search for either.
  if (c < 0x80) {
    if (c >= U'0' && c <= U'9') {
      return Digit{static_cast<int>(c - U'0'), U'0'};
    }
    return std::nullopt;
  }
  if (c >= U'\uFF10' && c <= U'\uFF19') {
    return Digit{static_cast<int>(c - U'\uFF10'), U'0'};
  }
  const auto after = std::upper_bound(std::begin(kDigitZeros), std::end(kDigitZeros), c);
  if (after == std::begin(kDigitZeros) || c - *(after - 1) > 9) {
    return std::nullopt;
  }
  const char32_t zero = *(after - 1);
  return Digit{static_cast<int>(c - zero), zero};
}

}  // namespace

// One pass over the text: blanks, a sign, digits of one script, blanks. Anything out of that
// order, a digit of a second script, or any other value, is not a number.
Result<Component, ComponentError> ParseComponent(std::u32string_view text) {
  enum class Part { LeadingBlanks, Sign, Digits, TrailingBlanks };
  Part part = Part::LeadingBlanks;
  bool negative = false;
  // The magnitude stops growing once past the range, so any number of digits is safe.
  constexpr long kLimit = 32768;
  long magnitude = 0;
  char32_t zero = 0;  // of the number's first digit
  for (const char32_t c : text) {
    const std::optional<Digit> digit = DecimalDigit(c);
    if (digit && part != Part::TrailingBlanks) {
      if (part != Part::Digits) {
        part = Part::Digits;
        zero = digit->zero;
      } else if (digit->zero != zero) {
        return ComponentError::NotANumber;
      }
      if (magnitude <= kLimit) {
        magnitude = magnitude * 10 + digit->value;
      }
    } else if (IsBlank(c) && part != Part::Sign) {
      // Before the number or after it, never between the sign and the digits.
      if (part == Part::Digits) {
        part = Part::TrailingBlanks;
      }
    } else if ((IsMinus(c) || IsPlus(c)) && part == Part::LeadingBlanks) {
      part = Part::Sign;
      negative = IsMinus(c);
    } else {
      return ComponentError::NotANumber;
    }
  }
  if (part != Part::Digits && part != Part::TrailingBlanks) {
    return ComponentError::NotANumber;
  }
  const long value = negative ? -magnitude : magnitude;
  if (value < -kLimit || value > kLimit - 1) {
    return ComponentError::OutOfRange;
  }
  return static_cast<Component>(value);
}
