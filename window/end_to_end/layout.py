"""The window's layout as its build writes it for the tests (COLOUR_MIXER_LAYOUT, set by CTest),
the points the tests click and read in it, and the title bar Qt draws around it where the
compositor draws none."""
import json
import os


def _read_layout():
    path = os.environ.get("COLOUR_MIXER_LAYOUT")
    if not path:
        raise SystemExit("COLOUR_MIXER_LAYOUT names no layout file: ctest sets it for a test "
                         "registered with add_end_to_end_test")
    with open(path, encoding="utf-8") as table:
        return json.load(table)


_TABLE = _read_layout()
WINDOW_SIZE = tuple(_TABLE["window"])
# Client-area positions of the controls, as laid out in the window: (left, top, width, height).
LAYOUT = {name: tuple(rect) for name, rect in _TABLE["controls"].items()}
# A point of the window's own background, clear of every control.
BACKGROUND_POINT = tuple(_TABLE["background"])


def centre(name):
    """The client-area point in the middle of a control."""
    left, top, width, height = LAYOUT[name]
    return (left + width // 2, top + height // 2)


def right_arrow(bar):
    """The client-area point in the middle of a bar's right arrow, as wide as the bar is high."""
    left, top, width, height = LAYOUT[bar]
    return (left + width - height // 2, top + height // 2)


SWATCH_CENTRE = centre("Picture1")
COMMAND1_CENTRE = centre("Command1")

# Qt's drawn title bar: 30 pixels high above the client area, 3 at the sides and below; its
# buttons are 18 pixels wide, 5 apart, the last 8 in from the right: close, maximise, minimise.
TITLE_BAR = 30
FRAME_SIDE = 3
BUTTON_FROM_RIGHT = {"close": 8 + 9, "maximise": 8 + 9 + 23, "minimise": 8 + 9 + 2 * 23}
