#include "colour/parse_component.h"

#include <optional>
#include <string>

namespace {

constexpr char kBlank = ' ';

// Full-width forms and the ideographic space are three UTF-8 bytes each: EF BC xx and E3 80 80.
// Any other non-ASCII byte cannot be part of a number, so the text need not be decoded further.
std::optional<std::string> FoldToAscii(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      folded += byte == '\t' ? kBlank : static_cast<char>(byte);
      i += 1;
      continue;
    }
    if (text.size() - i < 3) {
      return std::nullopt;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    if (byte == 0xE3 && second == 0x80 && third == 0x80) {
      folded += kBlank;
    } else if (byte == 0xEF && second == 0xBC && third >= 0x90 && third <= 0x99) {
      folded += static_cast<char>('0' + (third - 0x90));
    } else if (byte == 0xEF && second == 0xBC && third == 0x8B) {
      folded += '+';
    } else if (byte == 0xEF && second == 0xBC && third == 0x8D) {
      folded += '-';
    } else {
      return std::nullopt;
    }
    i += 3;
  }
  return folded;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

Result<Component, ComponentError> ParseComponent(std::string_view text) {
  const std::optional<std::string> folded = FoldToAscii(text);
  if (!folded) {
    return ComponentError::NotANumber;
  }
  std::string_view rest = *folded;
  const auto first = rest.find_first_not_of(kBlank);
  if (first == std::string_view::npos) {
    return ComponentError::NotANumber;
  }
  rest = rest.substr(first, rest.find_last_not_of(kBlank) - first + 1);

  const bool negative = rest.front() == '-';
  if (rest.front() == '-' || rest.front() == '+') {
    rest.remove_prefix(1);
  }
  if (rest.empty()) {
    return ComponentError::NotANumber;
  }

  // The magnitude stops growing once past the range, so any number of digits is safe.
  constexpr long kLimit = 32768;
  long magnitude = 0;
  for (const char c : rest) {
    if (!IsDigit(c)) {
      return ComponentError::NotANumber;
    }
    if (magnitude <= kLimit) {
      magnitude = magnitude * 10 + (c - '0');
    }
  }
  const long value = negative ? -magnitude : magnitude;
  if (value < -kLimit || value > kLimit - 1) {
    return ComponentError::OutOfRange;
  }
  return static_cast<Component>(value);
}
