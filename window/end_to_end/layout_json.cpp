// Writes the window's layout table as JSON for the end-to-end tests, which find every point
// they click or read from it.
#include <fstream>
#include <iostream>

#include "window/form/layout.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: layout_json OUTPUT\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "{\"window\": [" << layout::kWindowWidth << ", " << layout::kWindowHeight << "],\n"
      << " \"background\": [" << layout::kBackgroundPoint.x << ", " << layout::kBackgroundPoint.y
      << "],\n \"controls\": {";
  const char* separator = "";
  for (const auto& [name, rect] : layout::kControls) {
    out << separator << "\n  \"" << name << "\": [" << rect.left << ", " << rect.top << ", "
        << rect.width << ", " << rect.height << "]";
    separator = ",";
  }
  out << "}}\n";
  return out.good() ? 0 : 1;
}
