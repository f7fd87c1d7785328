"""What the end-to-end tests share on every display server: waits with a deadline, the tools they
run, and one run of the program, as a user starts it or with its controls read as assistive
technology reads them over the accessibility bus (AT-SPI). The program is the one CTest names in
COLOUR_MIXER_PROGRAM; it is started, as every process beside a test, by helpers.py."""
import contextlib
import os
import subprocess
import time

import pyatspi
from gi.repository import Gio, GLib

from helpers import DEADLINE, Helper, check_running
from layout import LAYOUT, SWATCH_CENTRE


def _program():
    path = os.environ.get("COLOUR_MIXER_PROGRAM")
    if not path:
        raise SystemExit("COLOUR_MIXER_PROGRAM names no program: ctest sets it for a test "
                         "registered with add_end_to_end_test")
    return path


PROGRAM = _program()

# libatspi gives up on a reply after 0.8 s once an application has been on the bus for 15 s: on a
# busy machine a program that answers is then told as one that does not. A test waits for each
# reply as long as for any other condition.
pyatspi.setTimeout(int(DEADLINE * 1000), int(DEADLINE * 1000))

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


def wait_for(condition, what, deadline=DEADLINE, what_was=None):
    """The first true value condition() returns, delivering the accessibility events that have come
    between tries. A call the accessibility tree fails while it is mid-update (an object going or
    not there yet) is tried again, and the last such failure is told with the timeout; any other
    error ends the wait as itself. The wait fails at once when a process the test started has
    ended unasked (helpers.py). what_was(), where given, tells with the timeout what there was
    instead."""
    end = time.monotonic() + deadline
    context = GLib.MainContext.default()
    failure = None
    while True:
        while context.iteration(False):
            pass
        try:
            value = condition()
        except GLib.GError as error:
            if error.domain != "atspi_error":
                raise
            value, failure = None, error
        if value:
            return value
        check_running(what)
        if time.monotonic() > end:
            told = f"; the accessibility tree's last error: {failure}" if failure else ""
            told += f"; there was {what_was()}" if what_was else ""
            raise AssertionError(f"timed out after {deadline:g} s waiting for {what}{told}") \
                from failure
        time.sleep(0.05)


def wait_for_doing(act, condition, what, every=2):
    """The first true value condition() returns, act() done before the first try and again each
    time every seconds pass without one: for input that a busy server may drop. Input whose second
    doing is not the same as the first (a bar's step) needs an every longer than its effect ever
    takes to show."""
    done = [None]

    def acted_on():
        if done[0] is not None and (value := condition()):
            return value
        if done[0] is None or time.monotonic() - done[0] > every:
            act()
            done[0] = time.monotonic()
        return None
    return wait_for(acted_on, what)


def accessibility_bus():
    """A connection of the test's own to the accessibility bus, found as its clients find it, through
    the session bus; the caller closes it."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                int(DEADLINE * 1000), None).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def run(*args, text=True, timeout=DEADLINE, **kwargs):
    """What a short-lived tool prints, as text unless asked for bytes; a tool that hangs or fails
    fails the test, saying what it printed on its error output."""
    try:
        return subprocess.run(args, check=True, capture_output=True, text=text, timeout=timeout,
                              **kwargs).stdout
    except subprocess.CalledProcessError as error:
        errors = error.stderr if text else error.stderr.decode(errors="replace")
        raise AssertionError(f"{args[0]} ended with status {error.returncode}: "
                             f"{errors.strip()}") from None
    except subprocess.TimeoutExpired:
        raise AssertionError(f"{' '.join(map(str, args))[:200]} still running after "
                             f"{timeout:g} s") from None


@contextlib.contextmanager
def launch(kind, *args, **options):
    """Starts the program as kind starts it (Run, AccessibleProgram or a display server's driver,
    with their arguments), waits until it is ready and gives it to the block; the program is stopped
    however the block ends, a failed wait included."""
    program = kind(*args, **options)
    try:
        program.wait_ready()
        yield program
    finally:
        program.stop()


class Run:
    """One run of colour-mixer as a user starts it: in a language, on the platform Qt chooses or the
    one named, with variables added to its environment and no accessibility forced on. What it
    prints goes to its log."""

    def __init__(self, *args, language=ENGLISH, platform=None, variables=None):
        env = {name: value for name, value in os.environ.items() if name not in (
            "LANGUAGE", "QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")}
        env.update(LANG=language, LC_ALL=language, **(variables or {}))
        if platform:
            env["QT_QPA_PLATFORM"] = platform
        self.helper = Helper(os.path.basename(PROGRAM), [PROGRAM, *args], env=env)
        self.process = self.helper.process
        self.pid = self.process.pid

    def wait_ready(self):
        """Waits until the program can be used; a plain run is used as it starts."""

    def wait_exit(self):
        return self.helper.wait_exit()

    def printed(self):
        """What the program has printed so far, on its output and error output."""
        return self.helper.output()

    def end(self):
        """The exit status and all the program printed, once it has ended."""
        return self.wait_exit(), self.printed()

    def stop(self):
        self.helper.stop()


class AccessibleProgram(Run):
    """A run with Qt's accessibility on, ready once its twelve controls are on the accessibility
    bus, found by their accessible names in the run's language."""

    def __init__(self, *args, language=ENGLISH, variables=None, **options):
        super().__init__(*args, language=language, variables={
            "QT_ACCESSIBILITY": "1", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", **(variables or {})},
            **options)
        # Other languages have no catalogue of the program's: its texts are the English ones.
        self.names = ACCESSIBLE.get(language, ACCESSIBLE[ENGLISH])

    def wait_ready(self):
        self.app = wait_for(self._application, "colour-mixer on the accessibility bus")
        self.controls = wait_for(self._controls, "the twelve controls")

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def _controls(self):
        frame = next((child for child in self.app if child.name == "Form1"), None)
        if frame is None:
            return None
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

    def active(self):
        """Whether the main window is the active one, as Qt tells assistive technology."""
        frame = next((child for child in self.app if child.name == "Form1"), None)
        return frame is not None and frame.getState().contains(pyatspi.STATE_ACTIVE)

    def focus(self, name):
        self.control(name).queryComponent().grabFocus()
        self.wait_focused(name)

    def wait_focused(self, name):
        """Waits until the window is active and the control has the keyboard focus: keys sent
        before then go elsewhere."""
        focused = lambda other: self.control(other).getState().contains(pyatspi.STATE_FOCUSED)
        wait_for(lambda: self.active() and focused(name), f"the window active, the focus on {name}",
                 what_was=lambda: f"the window {'active' if self.active() else 'inactive'}, the "
                 f"focus on {', '.join(other for other in self.names if focused(other)) or 'none'}")

    def message(self, words):
        """The window and text of the message that contains the words, once it is shown and has
        the keyboard: a key sent before then goes to the window under it."""
        for window in self.app:
            for node in pyatspi.findAllDescendants(window, lambda n: words in n.name):
                return (window, node.name) if window.getState().contains(
                    pyatspi.STATE_ACTIVE) else None
        return None

    def wait_text(self, box, expected):
        wait_for(lambda: self.text(box) == expected, f"{expected!r} in {box}",
                 what_was=lambda: repr(self.text(box)))

    def swatch(self):
        """The swatch's colour on the screen, through the display server's pixel(point)."""
        return self.pixel(SWATCH_CENTRE)

    def wait_swatch(self, expected):
        wait_for(lambda: self.swatch() == expected, f"swatch {expected}", what_was=self.swatch)
