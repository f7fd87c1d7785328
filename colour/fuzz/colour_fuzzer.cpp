// Any values read as code points (four bytes each, little-endian, so surrogates and values past
// U+10FFFF too), split into three value-box texts at the first two U+0000, must give components in
// range or a ComponentError, never a crash; a parsed text must come back through DecimalText, and
// read the same with pasted blanks and marks around it, but not after a direction override, and
// read the same written in another script's digits, but not begun in ASCII and ended in those;
// a colour code must be upper-case hex, two to four digits a component.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "colour/colour_code.h"
#include "colour/decimal_text.h"
#include "colour/digit_zeros.h"
#include "colour/pack_colour.h"
#include "colour/parse_component.h"
#include "colour/tests/digits_in_script.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool IsUpperHex(std::string_view text) {
  return text.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u32string points;
  for (std::size_t at = 0; at + 4 <= size; at += 4) {
    points += static_cast<char32_t>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                    static_cast<std::uint32_t>(data[at + 3]) << 24);
  }
  std::u32string_view rest = points;
  Component parts[3] = {};
  bool allParsed = true;
  for (Component& part : parts) {
    const std::size_t end = std::min(rest.find(U'\0'), rest.size());
    const std::u32string text(rest.substr(0, end));
    const auto parsed = ParseComponent(text);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (!parsed.ok()) {
      Check(parsed.error() == ComponentError::NotANumber ||
            parsed.error() == ComponentError::OutOfRange);
      allParsed = false;
      continue;
    }
    part = parsed.value();
    const std::string decimal = DecimalText(part);
    const std::u32string decimalPoints(decimal.begin(), decimal.end());  // ASCII
    const auto again = ParseComponent(decimalPoints);
    Check(again.ok() && again.value() == part);
    const char32_t zero = kDigitZeros[text.size() % std::size(kDigitZeros)];
    const auto inScript = ParseComponent(DigitsInScript(decimalPoints, zero));
    Check(inScript.ok() && inScript.value() == part);
    if (zero != U'0' && zero != U'\uFF10' && (part <= -10 || part >= 10)) {
      const std::size_t last = decimalPoints.size() - 1;
      const auto mixed = ParseComponent(decimalPoints.substr(0, last) +
                                        DigitsInScript(decimalPoints.substr(last), zero));
      Check(!mixed.ok() && mixed.error() == ComponentError::NotANumber);
    }
    const auto pasted = ParseComponent(U"\uFEFF\u00A0" + text + U"\u200B\r\n");
    Check(pasted.ok() && pasted.value() == part);
    const auto overridden = ParseComponent(U"\u202E" + text);
    Check(!overridden.ok() && overridden.error() == ComponentError::NotANumber);
  }
  if (!allParsed) {
    return 0;
  }

  const ColourComponents components{parts[0], parts[1], parts[2]};
  const auto packed = PackColour(components);
  const bool anyNegative = parts[0] < 0 || parts[1] < 0 || parts[2] < 0;
  Check(packed.ok() != anyNegative);
  if (packed.ok()) {
    Check(packed.value() <= 0xFFFFFF);
    for (int i = 0; i < 3; ++i) {
      Check(((packed.value() >> (8 * i)) & 0xFF) ==
            static_cast<ColourValue>(std::min<int>(parts[i], 255)));
    }
  }

  const std::string code = ColourCode(components);
  Check(IsUpperHex(code));
  std::size_t at = 0;
  for (const Component part : parts) {
    std::string hex = ComponentHex(part);
    Check(hex.size() >= 1 && hex.size() <= 4 && IsUpperHex(hex));
    if (hex.size() == 1) {
      hex.insert(0, "0");
    }
    Check(code.compare(at, hex.size(), hex) == 0);
    at += hex.size();
  }
  Check(at == code.size() && code.size() >= 6 && code.size() <= 12);
  return 0;
}
