"""GNOME Shell, as tools/with-wayland gnome runs it, reached over its own session bus: the
program's windows as the shell has them, requests to them, a virtual pointer and keyboard, and
screenshots, all through org.gnome.Shell.Eval and org.gnome.Shell.Screenshot, which the shell's
--unsafe-mode opens."""
import functools
import json
import os

from gi.repository import Gio, GLib

from accessible_program import DEADLINE, run, wait_for
from pictures import Image

# Each of the program's windows as the shell has it: its title, app id, frame and surface as
# [x, y, width, height] on the screen, whether it is maximised, fullscreen or minimised, and
# whether it is settled: drawn by the shell where its surface says, whole and opaque, so that the
# pointer finds it there. The shell maps a window faded and shrunk and may still move it until the
# fade ends. The surface holds Qt's title bar where Qt draws one; the frame is what Qt last told the
# shell of it, which Qt 6.4 leaves without the title bar after fullscreen.
_WINDOWS = """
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
OUTSIDE_WINDOWS = (1000, 700)  # on the 1024x768 screen, clear of the windows it places
BUTTON1_MASK = 1 << 8  # Clutter.ModifierType.BUTTON1_MASK
# One virtual pointer and one virtual keyboard for the whole run, made when the run first reaches
# the shell, before any program, so that the program's seat has both from its start.
_INPUT = """
const {Clutter, GLib} = imports.gi;
const seat = Clutter.get_default_backend().get_default_seat();
global.testPointer = global.testPointer ||
  seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
global.testKeyboard = global.testKeyboard ||
  seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
"""
# Whether the actor the shell has under the pointer is the one drawn at the point.
_UNDER_POINTER = """
const {Clutter} = imports.gi;
global.stage.get_device_actor(Clutter.get_default_backend().get_default_seat().get_pointer(), null)
  === global.stage.get_actor_at_pos(Clutter.PickMode.REACTIVE, %d, %d)
"""
# Presses or releases keys in turn: [key, pressed] pairs, each key a character or a key name.
_KEYS = _INPUT + """
const keyval = key => key.length === 1 ? Clutter.unicode_to_keysym(key.codePointAt(0))
                                       : Clutter[`KEY_${key}`];
%s.forEach(([key, pressed]) => global.testKeyboard.notify_keyval(GLib.get_monotonic_time(),
  keyval(key), pressed ? Clutter.KeyState.PRESSED : Clutter.KeyState.RELEASED));
"""


class Shell:
    """GNOME Shell over its own session bus, as tools/with-wayland gnome names it."""

    def __init__(self):
        self.bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["GNOME_SHELL_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.eval(_INPUT)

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
        return self.eval(_WINDOWS % pid)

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
        what = "the message box shown" if modal else "the window shown"
        wait_for(lambda: (self.window(pid, modal) or {}).get("settled"), what,
                 what_was=lambda: self.window(pid, modal) or "no such window")
        return self.window(pid, modal)

    def pointer(self, point, button=None):
        """Moves the virtual pointer to a point of the screen, then presses or releases its first
        button ("press", "release"), each once the shell has taken the event before it. The
        pointer comes in from outside every window: the shell sends no events to a window that
        was shown or moved under a pointer at rest until the pointer has left it."""
        for at in (OUTSIDE_WINDOWS, point):
            self.eval(_INPUT + "global.testPointer.notify_absolute_motion("
                      f"GLib.get_monotonic_time(), {at[0]}, {at[1]});")
            wait_for(lambda: self.eval("global.get_pointer()")[:2] == list(at),
                     f"the pointer at {at}")
            # Where it is is not yet over what is drawn there: on a busy machine the shell finds
            # what is under the pointer a moment later, and a press before then goes to nothing.
            wait_for(lambda: self.eval(_UNDER_POINTER % tuple(at)),
                     f"the shell's pointer over what is drawn at {at}")
        if button:
            self.button(button)

    def button(self, *buttons):
        """Presses or releases the pointer's first button where it is, in turn as given, in one
        request to the shell: the last one is waited for."""
        states = {"press": "PRESSED", "release": "RELEASED"}
        self.eval(_INPUT + "".join(
            "global.testPointer.notify_button(GLib.get_monotonic_time(), "
            f"Clutter.BUTTON_PRIMARY, Clutter.ButtonState.{states[button]});"
            for button in buttons))
        wait_for(lambda: bool(self.eval("global.get_pointer()")[2] & BUTTON1_MASK) ==
                 (buttons[-1] == "press"), f"the button's {buttons[-1]}")

    def let_go(self):
        """Releases the button where a failed test left it held."""
        if self.eval("global.get_pointer()")[2] & BUTTON1_MASK:
            self.pointer(OUTSIDE_WINDOWS, "release")

    def click(self, point):
        """A press and a release at the point, as quick as a person's: a held arrow of a bar
        would repeat its step. Waiting between them for the shell to show the press held it for
        a second on a busy machine, and the bar stepped ten times."""
        self.pointer(point)
        self.button("press", "release")

    def keys(self, *names):
        """Each key pressed and released in turn; ctrl+KEY with Control held."""
        events = []
        for name in names:
            held = ["Control_L"] if name.startswith("ctrl+") else []
            key = name[len("ctrl+"):] if held else name
            events += [[k, True] for k in held + [key]] + [[k, False] for k in [key] + held]
        self.eval(_KEYS % json.dumps(events))

    def type(self, text):
        self.eval(_KEYS % json.dumps([[c, pressed] for c in text for pressed in (True, False)]))

    def picture(self, rect):
        """The screen's pixels in a rectangle (x, y, width, height)."""
        # A name without a folder: the shell writes it into its own pictures folder and says where.
        done, path = self._call("/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                                "ScreenshotArea", (*rect, False, "colour-mixer-test"),
                                "(iiiibs)")
        if not done:
            raise AssertionError(f"no screenshot of {rect}")
        try:
            return Image(run("convert", path, "ppm:-", text=False))
        finally:
            os.remove(path)


@functools.cache
def gnome_shell():
    """The shell of this run, reached once."""
    return Shell()
