"""What the end-to-end tests share, on X11 and on Wayland: waiting for a condition with a deadline,
the window's layout, and one run of the program with its controls as assistive technology reads
them over the accessibility bus (AT-SPI)."""
import json
import os
import re
import subprocess
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 20.0



def _read_layout():
    """The table the window is built from, as its build writes it for the tests."""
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

ENGLISH = "en_US.UTF-8"
JAPANESE = "ja_JP.UTF-8"
# The accessible names by which assistive technology finds the controls, in each language.
ACCESSIBLE = {
    ENGLISH: {"Text1": "Red value", "Text2": "Green value", "Text3": "Blue value",
              "Text4": "Colour code", "HScroll1": "Red", "HScroll2": "Green", "HScroll3": "Blue",
              "Picture1": "Colour swatch", "Command1": "Command1", "Label1": "Red",
              "Label2": "Green", "Label3": "Blue"},
    JAPANESE: {"Text1": "赤の値", "Text2": "緑の値", "Text3": "青の値", "Text4": "カラーコード",
               "HScroll1": "赤の成分", "HScroll2": "緑の成分", "HScroll3": "青の成分",
               "Picture1": "色見本", "Command1": "Command1", "Label1": "赤", "Label2": "緑",
               "Label3": "青"},
}


def wait_for(condition, what, deadline=DEADLINE):
    end = time.monotonic() + deadline
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):  # deliver the accessibility events that have come
            pass
        try:
            value = condition()
        except Exception:  # the accessibility tree can be mid-update
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def run(*args, text=True, timeout=DEADLINE, **kwargs):
    """What a tool prints, as text unless asked for bytes; a tool that hangs fails the test."""
    return subprocess.run(args, check=True, capture_output=True, text=text, timeout=timeout,
                          **kwargs).stdout


def screen_pixel(x, y):
    """The colour of a pixel of the X screen named by DISPLAY."""
    out = run("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-")
    rgb = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[1])
    return tuple(int(part) for part in rgb.groups())


class AccessibleProgram:
    """One run of colour-mixer and its controls as assistive technology sees them."""

    def __init__(self, program, args=(), language=ENGLISH, platform=None,
                 stderr=subprocess.DEVNULL):
        env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG=language, LC_ALL=language)
        env.pop("LANGUAGE", None)
        env.pop("QT_QPA_PLATFORM", None)
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        self.names = ACCESSIBLE[language]
        self.process = subprocess.Popen([program, *args], env=env, stderr=stderr)
        self.app = wait_for(self._application, "colour-mixer on the accessibility bus")
        self.controls = wait_for(self._controls, "the twelve controls")

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _controls(self):
        frame = next(child for child in self.app if child.name == "Form1")
        found = {}
        pending = list(frame)
        while pending:
            node = pending.pop()
            # A caption is named as its bar is, in words a voice can say: kept apart by its role.
            found[("caption", node.name) if node.getRole() == pyatspi.ROLE_LABEL
                  else node.name] = node
            pending.extend(node)
        return found if len(found) >= len(LAYOUT) else None

    def control(self, name):
        accessible = self.names[name]
        return self.controls[("caption", accessible) if name.startswith("Label") else accessible]

    def text(self, name):
        return self.control(name).queryText().getText(0, -1)

    def value(self, name):
        return self.control(name).queryValue().currentValue

    def extents(self, name):
        """A control's rectangle within the window, as a screen reader reads it."""
        box = self.control(name).queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        return (box.x, box.y, box.width, box.height)

    def focus(self, name):
        self.control(name).queryComponent().grabFocus()
        wait_for(lambda: self.control(name).getState().contains(pyatspi.STATE_FOCUSED),
                 f"the focus on {name}")

    def message(self, words):
        """The window and text of the message that contains the words, once it is shown and has
        the keyboard: a key sent before then goes to the window under it."""
        for window in self.app:
            for node in pyatspi.findAllDescendants(window, lambda n: words in n.name):
                return (window, node.name) if window.getState().contains(
                    pyatspi.STATE_ACTIVE) else None
        return None

    def wait_text(self, box, expected):
        wait_for(lambda: self.text(box) == expected, f"{expected!r} in {box}")

    def swatch(self):
        """The swatch's colour on the screen, through the display server's pixel(point)."""
        return self.pixel(SWATCH_CENTRE)

    def wait_swatch(self, expected):
        wait_for(lambda: self.swatch() == expected, f"swatch {expected}")

    def wait_exit(self):
        return self.process.wait(timeout=DEADLINE)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.wait_exit()


class Image:
    """An RGB picture of the screen, from a binary PPM (P6) as grim and ImageMagick write it."""

    def __init__(self, ppm):
        fields, at = [], 0
        while len(fields) < 4:  # magic, width, height, maximum; then one blank
            while ppm[at:at + 1].isspace():
                at += 1
            start = at
            while not ppm[at:at + 1].isspace():
                at += 1
            fields.append(ppm[start:at])
        assert fields[0] == b"P6" and fields[3] == b"255", fields
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[at + 1:]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.data[at:at + 3])

    def bounds(self, rect, wanted):
        """The smallest (left, top, right, bottom) holding every wanted pixel within the
        rectangle (left, top, width, height), right and bottom exclusive; None if there is none."""
        left, top, width, height = rect
        xs, ys = [], []
        for y in range(max(top, 0), min(top + height, self.height)):
            for x in range(max(left, 0), min(left + width, self.width)):
                if wanted(self.pixel(x, y)):
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


def is_ink(rgb):
    """Text in the default palette: near black."""
    return sum(rgb) < 300


def scaled(rect, scale):
    return tuple(round(value * scale) for value in rect)


def check_scaled_window(test, image, scale, swatch_colour):
    """The window's client area at a screen scale, in device pixels: its size, the swatch's fill
    (after a colour was applied), and captions and button text whole, each caption left of the bar
    that is drawn over the end of its box."""
    test.assertAlmostEqual(image.width, WINDOW_SIZE[0] * scale, delta=1)
    test.assertAlmostEqual(image.height, WINDOW_SIZE[1] * scale, delta=1)
    left, top, width, height = LAYOUT["Picture1"]
    edge = 2  # the swatch's own sunken edge
    fill = scaled((left + edge, top + edge, left + width - edge, top + height - edge), scale)
    found = image.bounds(scaled(LAYOUT["Picture1"], scale), lambda rgb: rgb == swatch_colour)
    test.assertIsNotNone(found)
    for got, want in zip(found, fill):
        test.assertLessEqual(abs(got - want), 1, f"swatch fill {found}, expected {fill}")
    # Cut-off text is clipped at its control's edge, so whole text keeps clear of the edges.
    button = scaled(LAYOUT["Command1"], scale)
    ink = image.bounds(button, is_ink)
    test.assertIsNotNone(ink, "no text on Command1")
    test.assertGreater(ink[0], button[0] + 2 * scale)
    test.assertLess(ink[2], button[0] + button[2] - 2 * scale)
    background = image.pixel(round(BACKGROUND_POINT[0] * scale), round(BACKGROUND_POINT[1] * scale))
    for row in ("1", "2", "3"):
        caption_left, caption_top, _, caption_height = LAYOUT["Label" + row]
        bar_left = LAYOUT["HScroll" + row][0]
        visible = scaled((caption_left, caption_top, bar_left - caption_left, caption_height), scale)
        ink = image.bounds(visible, is_ink)
        test.assertIsNotNone(ink, f"no caption in row {row}")
        test.assertGreater(ink[0], visible[0])
        test.assertLess(ink[2], visible[0] + visible[2])
        test.assertGreater(ink[1], visible[1])
        test.assertLess(ink[3], visible[1] + visible[3])
        # The bar is painted over the caption's box from its own left end.
        bar_top, bar_height = LAYOUT["HScroll" + row][1], LAYOUT["HScroll" + row][3]
        column = image.pixel(round((bar_left + 1) * scale), round((bar_top + bar_height / 2) * scale))
        test.assertNotEqual(column, background, f"no bar over the caption in row {row}")
