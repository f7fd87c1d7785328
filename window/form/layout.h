#pragma once

// Where Form1's twelve controls sit in its client area, in pixels; none follows a resize. The
// one table for the window, its tests and the toolkit's floor in the benchmarks, so it needs no
// Qt.
namespace layout {

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

struct Point {
  int x;
  int y;
};

struct Placed {
  const char* name;
  Rect rect;
};

inline constexpr int kWindowWidth = 301;
inline constexpr int kWindowHeight = 208;
// A point of the window's own background, clear of every control.
inline constexpr Point kBackgroundPoint{5, 200};

inline constexpr Rect kPicture1{32, 8, 233, 65};
inline constexpr Rect kText1{224, 80, 57, 18};
inline constexpr Rect kText2{224, 104, 57, 18};
inline constexpr Rect kText3{224, 128, 57, 18};
inline constexpr Rect kCommand1{104, 160, 89, 33};
inline constexpr Rect kLabel1{16, 80, 57, 17};
inline constexpr Rect kLabel2{16, 104, 57, 17};
inline constexpr Rect kLabel3{16, 128, 57, 17};
inline constexpr Rect kHScroll1{56, 80, 161, 17};
inline constexpr Rect kHScroll2{56, 104, 161, 17};
inline constexpr Rect kHScroll3{56, 128, 161, 17};
inline constexpr Rect kText4{200, 168, 81, 18};

// Each control by its name, in the order the window creates them.
inline constexpr Placed kControls[] = {
    {"Picture1", kPicture1}, {"Text1", kText1},       {"Text2", kText2},       {"Text3", kText3},
    {"Command1", kCommand1}, {"Label1", kLabel1},     {"Label2", kLabel2},     {"Label3", kLabel3},
    {"HScroll1", kHScroll1}, {"HScroll2", kHScroll2}, {"HScroll3", kHScroll3}, {"Text4", kText4},
};

}  // namespace layout
