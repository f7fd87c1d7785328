#include "colour/colour_code.h"

#include <cstdint>

std::string ComponentHex(Component component) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto bits = static_cast<std::uint16_t>(component);
  std::string reversed;
  do {
    reversed += kDigits[bits % 16];
    bits /= 16;
  } while (bits != 0);
  return {reversed.rbegin(), reversed.rend()};
}

std::string ColourCode(const ColourComponents& components) {
  std::string code;
  for (const Component part : {components.red, components.green, components.blue}) {
    const std::string hex = ComponentHex(part);
    if (hex.size() == 1) {
      code += '0';
    }
    code += hex;
  }
  return code;
}
