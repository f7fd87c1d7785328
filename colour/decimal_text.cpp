#include "colour/decimal_text.h"

std::string DecimalText(Component component) {
  return std::to_string(component);
}
