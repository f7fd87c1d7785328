#!/usr/bin/python3
"""The built program as a native Wayland client of GNOME Shell, headless. The shell draws no
frames, so Qt draws the title bar on every window of the program, the failure message box's too.
The windows as the shell sees them, its requests and its virtual pointer come over
org.gnome.Shell.Eval, the screen's pixels from org.gnome.Shell.Screenshot, and the controls over
the accessibility bus.

Usage: tools/with-wayland gnome dbus-run-session -- gnome_end_to_end.py PROGRAM
"""
import json
import os
import shutil
import sys
import tempfile
import unittest

import pyatspi
from gi.repository import Gio, GLib

from accessible_program import (BACKGROUND_POINT, DEADLINE, LAYOUT, WINDOW_SIZE,
                                AccessibleProgram, Image, centre, right_arrow, run, wait_for)

PROGRAM = None

# Qt's drawn title bar: 30 pixels high above the client area, 3 at the sides; its buttons are
# 18 pixels wide, 5 apart, the last 8 in from the right: close, maximise, minimise.
TITLE_BAR = 30
SIDE = 3
BUTTON_FROM_RIGHT = {"close": 8 + 9, "maximise": 8 + 9 + 23, "minimise": 8 + 9 + 2 * 23}

# Each of the program's windows as the shell has it: its title, app id, frame and surface as
# [x, y, width, height] on the screen, whether it is maximised, fullscreen or minimised, and
# whether it is settled: drawn by the shell where its surface says, whole and opaque, so that the
# pointer finds it there. The shell maps a window faded and shrunk and may still move it until the
# fade ends. The surface holds Qt's title bar where Qt draws one; the frame is what Qt last told the
# shell of it, which Qt 6.4 leaves without the title bar after fullscreen.
WINDOWS = """
global.get_window_actors().filter(actor => actor.meta_window.get_pid() === %d).map(actor => {
  const w = actor.meta_window, frame = w.get_frame_rect(), surface = w.get_buffer_rect();
  const drawn = actor.get_allocation_box();
  return {title: w.get_title(), app_id: w.get_wm_class(),
          frame: [frame.x, frame.y, frame.width, frame.height],
          surface: [surface.x, surface.y, surface.width, surface.height],
          maximised: w.get_maximized() !== 0, fullscreen: w.is_fullscreen(), minimised: w.minimized,
          modal: w.get_transient_for() !== null,
          settled: actor.is_mapped() && drawn.x1 === surface.x && drawn.y1 === surface.y &&
                   actor.opacity === 255 && actor.scale_x === 1 && actor.scale_y === 1};
})
"""
OUTSIDE = (1000, 700)  # on the 1024x768 screen, clear of the windows the shell places
BUTTON1_MASK = 1 << 8  # Clutter.ModifierType.BUTTON1_MASK
# One virtual pointer for the whole run, made on first use.
POINTER = """
const {Clutter, GLib} = imports.gi;
global.testPointer = global.testPointer || Clutter.get_default_backend().get_default_seat()
  .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
"""


class Shell:
    """GNOME Shell over its own session bus."""

    def __init__(self):
        self.bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["GNOME_SHELL_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.pictures = tempfile.mkdtemp()
        os.chmod(self.pictures, 0o777)  # the shell may run as another user

    def close(self):
        shutil.rmtree(self.pictures)
        self.bus.close_sync(None)

    def _call(self, path, interface, method, arguments, signature):
        return self.bus.call_sync("org.gnome.Shell", path, interface, method,
                                  GLib.Variant(signature, arguments), None,
                                  Gio.DBusCallFlags.NONE, int(DEADLINE * 1000), None).unpack()

    def eval(self, script):
        done, result = self._call("/org/gnome/Shell", "org.gnome.Shell", "Eval", (script,), "(s)")
        if not done:
            raise AssertionError(f"the shell could not run {script!r}: {result}")
        return json.loads(result) if result else None

    def windows(self, pid):
        return self.eval(WINDOWS % pid)

    def window(self, pid, modal=False):
        """The program's main window, or its modal message box."""
        return next((w for w in self.windows(pid) if w["modal"] == modal), None)

    def ask(self, pid, request, modal=False):
        """Makes a request of the shell to one of the program's windows: fullscreen and so on."""
        self.eval("global.get_window_actors().map(actor => actor.meta_window)"
                  f".find(w => w.get_pid() === {pid} && (w.get_transient_for() !== null) === "
                  f"{json.dumps(modal)}).{request}")

    def shown(self, pid, modal=False):
        """One of the program's windows, once the shell shows it where its surface says."""
        wait_for(lambda: (self.window(pid, modal) or {}).get("settled"), "the window shown")
        return self.window(pid, modal)

    def pointer(self, point, button=None):
        """Moves the virtual pointer to a point of the screen, then presses or releases its first
        button ("press", "release"), each once the shell has taken the event before it. The
        pointer comes in from outside every window: the shell sends no events to a window that
        was shown or moved under a pointer at rest until the pointer has left it."""
        for at in (OUTSIDE, point):
            self.eval(POINTER + "global.testPointer.notify_absolute_motion("
                      f"GLib.get_monotonic_time(), {at[0]}, {at[1]});")
            wait_for(lambda: self.eval("global.get_pointer()")[:2] == list(at),
                     f"the pointer at {at}")
        if button:
            state = {"press": "PRESSED", "release": "RELEASED"}[button]
            self.eval(POINTER + "global.testPointer.notify_button(GLib.get_monotonic_time(), "
                      f"Clutter.BUTTON_PRIMARY, Clutter.ButtonState.{state});")
            wait_for(lambda: bool(self.eval("global.get_pointer()")[2] & BUTTON1_MASK) ==
                     (button == "press"), f"the button's {button}")

    def let_go(self):
        """Releases the button where a failed test left it held."""
        if self.eval("global.get_pointer()")[2] & BUTTON1_MASK:
            self.pointer(OUTSIDE, "release")

    def click(self, point):
        self.pointer(point, "press")
        self.pointer(point, "release")

    def picture(self, rect):
        """The screen's pixels in a rectangle (x, y, width, height)."""
        path = os.path.join(self.pictures, "picture.png")
        done, _ = self._call("/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                             "ScreenshotArea", (*rect, False, path), "(iiiibs)")
        if not done:
            raise AssertionError(f"no screenshot of {rect}")
        image = Image(run("convert", path, "ppm:-", text=False))
        os.remove(path)
        return image


def client_origin(window):
    """Where the window's client area starts on the screen: below Qt's title bar, or at the
    surface itself in fullscreen, where Qt draws none."""
    x, y, _, _ = window["surface"]
    if window["fullscreen"]:
        return (x, y)
    return (x + SIDE, y + TITLE_BAR)


def on_screen(window, point):
    origin = client_origin(window)
    return (origin[0] + point[0], origin[1] + point[1])


def title_bar_button(window, button):
    x, y, width, _ = window["frame"]
    return (x + width - BUTTON_FROM_RIGHT[button], y + TITLE_BAR // 2)


class OnGnome(unittest.TestCase):
    """GNOME Shell draws no frame: Qt draws one on each window, with a maximise button of its own
    even where the window offers none."""

    @classmethod
    def setUpClass(cls):
        cls.shell = Shell()

    @classmethod
    def tearDownClass(cls):
        cls.shell.close()

    def setUp(self):
        self.shell.pointer(OUTSIDE)  # no window of the program appears under the pointer
        self.program = AccessibleProgram(PROGRAM)
        self.addCleanup(self.program.stop)
        self.addCleanup(self.shell.let_go)
        self.pid = self.program.process.pid
        self.window = self.shell.shown(self.pid)

    def click_control(self, name):
        self.shell.click(on_screen(self.shell.window(self.pid), centre(name)))

    def test_the_window_as_the_shell_sees_it(self):
        self.assertEqual(self.window["title"], "Form1")
        self.assertEqual(self.window["app_id"], "org.colourmixer.colourmixer")
        width, height = WINDOW_SIZE
        self.assertEqual(self.window["frame"][2:], [width + 2 * SIDE, height + TITLE_BAR + SIDE])

    def test_the_message_box_s_maximise_button_leaves_it_where_it_was(self):
        p = self.program
        p.control("Text2").queryEditableText().setTextContents("abc")
        p.wait_text("Text2", "abc")
        self.click_control("Command1")
        self.shell.shown(self.pid, modal=True)
        ok_button = wait_for(lambda: next(
            (node for window in p.app for node in pyatspi.findAllDescendants(
                window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")),
            None), "the message box's OK button")
        box = self.shell.window(self.pid, modal=True)
        extents = ok_button.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        ok_point = on_screen(box, (extents.x + extents.width // 2, extents.y + extents.height // 2))
        for attempt in ("first", "second"):  # each click is taken back, not only the first
            with self.subTest(click=attempt):
                self.shell.click(title_bar_button(box, "maximise"))
                # Qt handles pointer events in order: once it shows the button pressed, it has
                # handled the maximise click before it. The press is then dragged off the button
                # and let go there, so the box stays.
                self.shell.pointer(ok_point, "press")
                wait_for(lambda: ok_button.getState().contains(pyatspi.STATE_PRESSED),
                         "the button pressed")
                self.shell.pointer((box["frame"][0] + 5, box["frame"][1] + 5))
                self.shell.pointer((box["frame"][0] + 5, box["frame"][1] + 5), "release")
                wait_for(lambda: not ok_button.getState().contains(pyatspi.STATE_PRESSED),
                         "the button let go")
                self.assertEqual(self.shell.window(self.pid, modal=True), box)
                self.assertEqual(self.shell.window(self.pid), self.window)
        ok_button.queryAction().doAction(0)
        self.assertEqual(p.wait_exit(), 1)

    def check_whole_and_working(self, colour, background, what):
        """The window at its size with Qt's title bar, its lowest rows drawn below the lowest
        controls, and a bar and Command1 that answer the pointer; the colour the swatch ends in."""
        width, height = WINDOW_SIZE
        self.assertEqual(self.shell.window(self.pid)["surface"][2:],
                         [width + 2 * SIDE, height + TITLE_BAR + SIDE], "its size " + what)
        lowest = max(top + rows for _, top, _, rows in LAYOUT.values())
        origin = on_screen(self.shell.window(self.pid), (0, lowest))
        band = self.shell.picture((*origin, width, height - lowest))
        self.assertEqual({band.pixel(px, py) for py in range(band.height)
                          for px in range(band.width)}, {background}, "its lowest rows " + what)
        p = self.program
        before = p.text("Text3")
        self.shell.click(on_screen(self.shell.window(self.pid), right_arrow("HScroll3")))
        blue = int(wait_for(lambda: p.text("Text3") != before and p.text("Text3"), "the bar moved"))
        colour = colour[:2] + (blue,)
        self.check_swatch(colour, "from the bar " + what)
        p.control("Text2").queryEditableText().setTextContents("64")
        p.wait_text("Text2", "64")
        self.click_control("Command1")
        p.wait_text("Text4", f"{colour[0]:02X}40{blue:02X}")
        colour = (colour[0], 64, blue)
        self.check_swatch(colour, "from Command1 " + what)
        return colour

    def check_swatch(self, colour, what):
        """Every pixel of the swatch's fill, inside its edge, is the colour."""
        left, top, width, height = LAYOUT["Picture1"]
        edge = 2
        def filled():
            x, y = on_screen(self.shell.window(self.pid), (left + edge, top + edge))
            picture = self.shell.picture((x, y, width - 2 * edge, height - 2 * edge))
            return all(picture.pixel(px, py) == colour
                       for py in range(picture.height) for px in range(picture.width))
        wait_for(filled, f"the swatch all {colour} {what}")

    def back_as_it_was(self, state):
        """Whether the window has left the state, and is shown as it was, Qt's title bar and all."""
        window = self.shell.window(self.pid)
        return (not window[state] and window["settled"] and
                window["surface"] == self.window["surface"])

    def test_the_window_whole_and_working_through_the_shell_s_requests(self):
        p = self.program
        background = self.shell.picture(
            (*on_screen(self.window, BACKGROUND_POINT), 1, 1)).pixel(0, 0)
        p.control("Text1").queryEditableText().setTextContents("255")
        p.control("Text2").queryEditableText().setTextContents("128")
        self.click_control("Command1")
        p.wait_text("Text4", "FF8000")
        colour = (255, 128, 0)
        self.check_swatch(colour, "once applied")
        # Fullscreen takes Qt's title bar away, so the window gets a buffer of another size, and
        # back; minimised, it is not shown at all. The shell may size the fullscreen window to the
        # screen (GNOME Shell 48) or keep it at its size (43).
        requests = (("make_fullscreen()", "unmake_fullscreen()", "fullscreen"),
                    ("minimize()", "unminimize()", "minimised"))
        for request, back, state in requests:
            with self.subTest(request=request):
                self.shell.ask(self.pid, request)
                try:
                    wait_for(lambda: self.shell.window(self.pid)[state], state)
                    if state == "fullscreen":
                        self.check_swatch(colour, "in fullscreen")
                finally:
                    self.shell.ask(self.pid, back)
                wait_for(lambda: self.back_as_it_was(state), "the window as it was")
                self.check_swatch(colour, "after " + request)
                colour = self.check_whole_and_working(colour, background, "after " + request)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
