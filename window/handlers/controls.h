#pragma once

// The controls of Form1 that the handlers reach. Within a row the ordinal is the row number.
enum class Control { Picture1, Text1, Text2, Text3, Text4, HScroll1, HScroll2, HScroll3 };

enum class Row { Red = 1, Green = 2, Blue = 3 };

inline constexpr Row kRows[] = {Row::Red, Row::Green, Row::Blue};

// Text1, Text2 or Text3.
Control ValueBox(Row row);
// HScroll1, HScroll2 or HScroll3.
Control Bar(Row row);
// The row's caption: "赤", "緑" or "青".
const char* Caption(Row row);
// The name as it stands in the window, e.g. "Text1".
const char* ControlName(Control control);
