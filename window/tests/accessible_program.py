"""What the end-to-end tests share, on X11 and on Wayland: waiting for a condition with a deadline,
the window's layout, and one run of the program with its controls as assistive technology reads
them over the accessibility bus (AT-SPI)."""
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 20.0

# Client-area positions of the controls, as laid out in the window: (left, top, width, height).
LAYOUT = {
    "Picture1": (32, 8, 233, 65), "Text1": (224, 80, 57, 18), "Text2": (224, 104, 57, 18),
    "Text3": (224, 128, 57, 18), "Command1": (104, 160, 89, 33), "Label1": (16, 80, 57, 17),
    "Label2": (16, 104, 57, 17), "Label3": (16, 128, 57, 17), "HScroll1": (56, 80, 161, 17),
    "HScroll2": (56, 104, 161, 17), "HScroll3": (56, 128, 161, 17), "Text4": (200, 168, 81, 18),
}
SWATCH_CENTRE = (32 + 233 // 2, 8 + 65 // 2)
# A point of the window's own background, clear of every control.
BACKGROUND_POINT = (5, 200)

ENGLISH = "en_US.UTF-8"
JAPANESE = "ja_JP.UTF-8"
# The accessible names by which assistive technology finds the controls, in each language.
ACCESSIBLE = {
    ENGLISH: {"Text1": "Red value", "Text2": "Green value", "Text3": "Blue value",
              "Text4": "Colour code", "HScroll1": "Red", "HScroll2": "Green", "HScroll3": "Blue",
              "Picture1": "Colour swatch", "Command1": "Command1", "Label1": "赤",
              "Label2": "緑", "Label3": "青"},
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


def run(*args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kwargs).stdout


class AccessibleProgram:
    """One run of colour-mixer and its controls as assistive technology sees them."""

    def __init__(self, program, args=(), language=ENGLISH, platform=None):
        env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANG=language, LC_ALL=language)
        env.pop("LANGUAGE", None)
        env.pop("QT_QPA_PLATFORM", None)
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        self.names = ACCESSIBLE[language]
        self.process = subprocess.Popen([program, *args], env=env, stderr=subprocess.DEVNULL)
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
            found[node.name] = node
            pending.extend(node)
        return found if len(found) >= 12 else None

    def control(self, name):
        return self.controls[self.names[name]]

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
        """The window and text of the message that contains the words, once it is shown."""
        for window in self.app:
            for node in pyatspi.findAllDescendants(window, lambda n: words in n.name):
                return window, node.name
        return None

    def wait_text(self, box, expected):
        wait_for(lambda: self.text(box) == expected, f"{expected!r} in {box}")

    def wait_exit(self):
        return self.process.wait(timeout=DEADLINE)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.wait_exit()
