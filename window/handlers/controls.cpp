#include "window/handlers/controls.h"

Control ValueBox(Row row) {
  switch (row) {
    case Row::Red:
      return Control::Text1;
    case Row::Green:
      return Control::Text2;
    case Row::Blue:
      return Control::Text3;
  }
  return Control::Text1;
}

Control Bar(Row row) {
  switch (row) {
    case Row::Red:
      return Control::HScroll1;
    case Row::Green:
      return Control::HScroll2;
    case Row::Blue:
      return Control::HScroll3;
  }
  return Control::HScroll1;
}

const char* Caption(Row row) {
  switch (row) {
    case Row::Red:
      return "赤";
    case Row::Green:
      return "緑";
    case Row::Blue:
      return "青";
  }
  return "";
}

const char* ControlName(Control control) {
  switch (control) {
    case Control::Picture1:
      return "Picture1";
    case Control::Text1:
      return "Text1";
    case Control::Text2:
      return "Text2";
    case Control::Text3:
      return "Text3";
    case Control::Text4:
      return "Text4";
    case Control::HScroll1:
      return "HScroll1";
    case Control::HScroll2:
      return "HScroll2";
    case Control::HScroll3:
      return "HScroll3";
  }
  return "?";
}
