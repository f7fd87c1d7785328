"""One driver a display server: the program there, started by launch(), with what the shared
scenarios ask of it (see scenarios.py): the server's input, the screen's pixels and the window as
the server has it. X11 (Xvfb and openbox) through xdotool; sway through its virtual keyboard
(wtype), grim and its tree; weston, in a window of an X server, through XTEST and its scene
graph; GNOME Shell through its virtual pointer and keyboard, its screenshots and its view of the
windows (gnome_shell.py)."""
import atexit
import functools
import json
import re
import subprocess

import pyatspi

import helpers
from accessible_program import DEADLINE, AccessibleProgram, run, wait_for, wait_for_doing
from gnome_shell import OUTSIDE_WINDOWS, gnome_shell
from layout import (BUTTON_FROM_RIGHT, COMMAND1_CENTRE, FRAME_SIDE, LAYOUT, TITLE_BAR,
                    WINDOW_SIZE, centre, right_arrow)
from pictures import Image, swatch_origin


def screen_pixel(x, y):
    """The colour of a pixel of the X screen named by DISPLAY."""
    out = run("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-")
    rgb = re.search(r"\((\d+),(\d+),(\d+)", out.splitlines()[1])
    return tuple(int(part) for part in rgb.groups())


def x11_window(pid):
    """The shown X window of the process titled Form1; None while there is none."""
    # --all: a window of this process and titled Form1, not either.
    found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                            "--name", "^Form1$"], capture_output=True, text=True, timeout=DEADLINE)
    if re.search(r"\bBad(Window|Drawable)\b", found.stderr):  # a window went as it looked
        return None
    if found.stderr:  # it finds nothing in silence
        raise RuntimeError("xdotool search: " + found.stderr)
    return (found.stdout.split() or [None])[0]


class X11Program(AccessibleProgram):
    """The program on X11 under a window manager: its window, XTEST input and the screen's
    pixels."""

    def __init__(self, *args, platform="xcb", **options):
        super().__init__(*args, platform=platform, **options)

    def wait_ready(self):
        super().wait_ready()
        self.window = wait_for(lambda: x11_window(self.pid), "the window")
        left, top, width, height = self.geometry()
        self.origin, self.size = (left, top), (width, height)

    def geometry(self):
        """Where the window's client area is on the screen: (left, top, width, height)."""
        # xwininfo, not xdotool: under a reparenting window manager xdotool's position is off.
        info = run("xwininfo", "-id", self.window)
        field = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))

    def extents(self, name):
        # Read against the screen and taken from the client area's origin as X has it: Qt 6.4
        # gives screen positions also where window positions are asked for, later Qt does not.
        box = self.control(name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x - self.origin[0], box.y - self.origin[1], box.width, box.height)

    def pixel(self, point):
        return screen_pixel(self.origin[0] + point[0], self.origin[1] + point[1])

    def region(self, rect):
        """The screen's pixels in a client-area rectangle (left, top, width, height)."""
        left, top, width, height = rect
        return run("import", "-window", "root", "-crop",
                   f"{width}x{height}+{self.origin[0] + left}+{self.origin[1] + top}", "-depth",
                   "8", "rgb:-", text=False)

    def picture(self):
        """The window's client area as the screen shows it."""
        return Image(run("import", "-window", self.window, "-depth", "8", "ppm:-", text=False))

    # Pointer moves are made against the window itself: a window manager such as KWin may still
    # place the window after it was first seen.
    def move_to(self, point):
        run("xdotool", "mousemove", "--window", self.window, str(point[0]), str(point[1]))

    def click(self, point):
        run("xdotool", "mousemove", "--window", self.window, str(point[0]), str(point[1]),
            "click", "1")

    def type_into(self, box, text):
        self.click(centre(box))
        self.wait_focused(box)
        self.keys("ctrl+a", "BackSpace")
        run("xdotool", "type", "--delay", "20", text)
        self.wait_text(box, text)

    def window_size(self):
        return self.size

    def step_right(self, bar):
        self.click(right_arrow(bar))

    @staticmethod
    def keys(*names):
        run("xdotool", "key", *names)

    def press_command1(self):
        self.click(COMMAND1_CENTRE)

    def close(self):
        run("xdotool", "windowactivate", "--sync", self.window, "key", "alt+F4")


def sway_window(pid):
    """The program's window in sway's tree."""
    pending = [json.loads(run("swaymsg", "-t", "get_tree"))]
    while pending:
        node = pending.pop()
        if node.get("pid") == pid:
            return node
        pending += node.get("nodes", []) + node.get("floating_nodes", [])
    return None


def sway_client_area(pid):
    """The window's client area on sway's screen, in the screen's logical coordinates."""
    window = sway_window(pid)
    outer, inner = window["rect"], window["window_rect"]
    return (outer["x"] + inner["x"], outer["y"] + inner["y"],
            window["geometry"]["width"], window["geometry"]["height"])


def sway_picture(rect):
    """The screen's pixels in a rectangle of logical coordinates, in device pixels."""
    x, y, width, height = rect
    return Image(run("grim", "-g", f"{x},{y} {width}x{height}", "-t", "ppm", "-", text=False))


def sway_scale():
    """The scale of sway's one output."""
    return json.loads(run("swaymsg", "-t", "get_outputs"))[0]["scale"]


@functools.cache
def _hold_sway_keyboard():
    """One wtype keeps the seat's keyboard for the whole test run, from before the first program:
    a seat that gains a keyboard only with each wtype loses the first keys of each."""
    helpers.start(atexit.register, "wtype", ["wtype", "-s", "3600000", "--", ""])  # an hour at most


def wtype_keys(*names):
    args = []
    for name in names:
        if name.startswith("ctrl+"):
            args += ["-M", "ctrl", "-k", name[len("ctrl+"):], "-m", "ctrl"]
        else:
            args += ["-k", name]
    run("wtype", *args)


class SwayProgram(AccessibleProgram):
    """The program on sway, which draws the frame: keys through the virtual keyboard, each to the
    control given the focus over AT-SPI, pixels through grim, and the window as sway's tree holds
    it."""

    def __init__(self, *args, **options):
        _hold_sway_keyboard()
        super().__init__(*args, **options)

    def wait_ready(self):
        super().wait_ready()
        wait_for(lambda: sway_window(self.pid), "the window in sway's tree")
        if sway_scale() % 1:
            self.place_on_whole_pixels()

    def place_on_whole_pixels(self):
        """Moves the window so that its client area starts on a whole pixel of the screen, a
        multiple of 4 logical pixels from the corner at the fractional scales 1.25 and 1.5: sway
        centres a window on a fractional pixel there, and blends the columns at its edges. Each
        move is asked again until it shows, and the corner measured again with it: on a busy
        machine sway can let a move asked while the last is still under way go, or tell the
        corner before the window has reached it."""
        def moved_to(position, done):
            run("swaymsg", f"[pid={self.pid}] move position {position[0]} {position[1]}")
            return done(sway_client_area(self.pid))

        def placed():
            corner = wait_for(
                lambda: moved_to((0, 0), lambda area: sway_window(self.pid)["rect"]["x"] < 8 and
                                 area), "the window at the screen's corner",
                what_was=lambda: sway_client_area(self.pid))
            position = (-corner[0] % 4, -corner[1] % 4)
            return moved_to(position, lambda area: area[0] % 4 == 0 and area[1] % 4 == 0)
        wait_for(placed, "the window on whole pixels", what_was=lambda: sway_client_area(self.pid))

    def printed(self):
        # The harness's own keyboards are wtype's, each gone once it has typed: sway 1.10 then
        # leaves the seat without a keymap, and Qt 6.8 says so as a window takes the focus. A
        # session with a keyboard never sees that line; the program's own lines are all kept.
        return "".join(line for line in super().printed().splitlines(keepends=True)
                       if line.rstrip("\n") != "qt.qpa.wayland: unknown keymap format: 0")

    def window_size(self):
        geometry = sway_window(self.pid)["geometry"]
        return (geometry["width"], geometry["height"])

    def pixel(self, point):
        x, y, _, _ = sway_client_area(self.pid)
        return sway_picture((x + point[0], y + point[1], 1, 1)).pixel(0, 0)

    def type_into(self, box, text):
        self.focus(box)
        self.keys("ctrl+a", "BackSpace")
        run("wtype", "-d", "20", "--", text)
        self.wait_text(box, text)

    def step_right(self, bar):
        self.focus(bar)
        self.keys("Right")

    @staticmethod
    def keys(*names):
        wtype_keys(*names)

    def press_command1(self):
        self.focus("Command1")
        self.keys("space")

    def close(self):
        run("swaymsg", f"[pid={self.pid}] kill")


OUTSIDE_WESTON = (700, 550)  # weston's X window is 640x480 at the origin


def weston_view(pid):
    """The window as weston sees it: title, app id, role, its surface's ID, its whole extent with
    the title bar and its opaque client area, as (left, top, right, bottom)."""
    graph = run("weston-debug", "scene-graph", timeout=10)
    for view in graph.split("View ")[1:]:
        # The program's pointer cursor is a view of its own too.
        if f"PID {pid}," not in view or "top-level window" not in view:
            continue
        heading = re.search(r"role ([^,]+), PID \d+, surface ID (\d+), top-level window '([^']*)' "
                            r"of ([^,]*),", view)
        numbers = lambda label: tuple(int(n) for n in re.search(
            label + r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", view).groups())
        return {"role": heading.group(1), "surface": int(heading.group(2)),
                "title": heading.group(3), "app_id": heading.group(4),
                "extent": numbers("position: "), "client": numbers(r"\[opaque: ")}
    return None


@functools.cache
def weston_protocol():
    """What weston sends to and takes from its clients, for as long as the test runs."""
    return helpers.start(atexit.register, "weston-protocol", ["weston-debug", "proto"])


def weston_click(view, point, repeat=1):
    """A click at a point of the screen in a view, once weston has the pointer there. weston's X
    window takes XTEST pointer events only once the pointer has come in from outside, and on a
    busy machine not every such coming in: until weston has sent the view the pointer at the
    point, the way there is made again. The step aside makes the last move one that weston
    reports even where the pointer was there already."""
    stream = weston_protocol()
    left, top, _, _ = view["extent"]
    at = rf"{point[0] - left}\.0+, {point[1] - top}\.0+\)"
    arrived = re.compile(rf"ev wl_pointer@\d+\.(enter\(\d+, wl_surface@{view['surface']}, "
                         rf"{at}|motion\(\d+, {at})")
    since = [0]  # how far the stream had come at the last move

    def move():
        since[0] = stream.size()
        run("xdotool", "mousemove", *map(str, OUTSIDE_WESTON), "mousemove", str(point[0] + 1),
            str(point[1]), "mousemove", *map(str, point))
    wait_for_doing(move, lambda: arrived.search(stream.output(since[0])),
                   f"weston to have the pointer at {point}")
    clicked = stream.size()
    run("xdotool", "click", "--repeat", str(repeat), "--delay", "80", "1")
    presses = re.compile(r"ev wl_pointer@\d+\.button\(\d+, \d+, 272, 1\)")
    wait_for(lambda: len(presses.findall(stream.output(clicked))) >= repeat,
             f"weston to deliver the click at {point}")


def weston_title_bar_point(view, button=None):
    """A title-bar button of a view, or a point of the bar clear of them."""
    left, top, right, _ = view["extent"]
    x = right - BUTTON_FROM_RIGHT[button] if button else (left + right) // 2 - 40
    return (x, top + TITLE_BAR // 2)


class WestonProgram(AccessibleProgram):
    """The program on weston, which draws no frames, so Qt draws the title bar; weston runs in a
    window of an X server, which takes pointer and keys through XTEST and gives the pixels."""

    def wait_ready(self):
        super().wait_ready()
        self.view = wait_for(lambda: weston_view(self.pid), "the window in weston")

    def screen_point(self, point):
        left, top, _, _ = self.view["client"]
        return (left + point[0], top + point[1])

    def window_size(self):
        left, top, right, bottom = weston_view(self.pid)["client"]
        return (right - left, bottom - top)

    def pixel(self, point):
        return screen_pixel(*self.screen_point(point))

    def type_into(self, box, text):
        self.click(centre(box))
        self.wait_focused(box)
        self.keys("ctrl+a", "BackSpace")
        run("xdotool", "type", "--delay", "20", text)
        self.wait_text(box, text)

    def click(self, point, repeat=1):
        """A click at a point of the window's client area."""
        weston_click(self.view, self.screen_point(point), repeat)

    def step_right(self, bar):
        self.click(right_arrow(bar))

    @staticmethod
    def keys(*names):
        run("xdotool", "key", *names)

    def press_command1(self):
        self.click(COMMAND1_CENTRE)

    def close(self):
        weston_click(self.view, weston_title_bar_point(self.view, "close"))


def client_origin(window):
    """Where the window's client area starts on the screen: below Qt's title bar, or at the
    surface itself in fullscreen, where Qt draws none."""
    x, y, _, _ = window["surface"]
    if window["fullscreen"]:
        return (x, y)
    return (x + FRAME_SIDE, y + TITLE_BAR)


def on_screen(window, point):
    origin = client_origin(window)
    return (origin[0] + point[0], origin[1] + point[1])


def title_bar_button(window, button):
    x, y, width, _ = window["frame"]
    return (x + width - BUTTON_FROM_RIGHT[button], y + TITLE_BAR // 2)


class GnomeProgram(AccessibleProgram):
    """The program on GNOME Shell, which draws no frames, so Qt draws the title bar on each of
    its windows: the shell's virtual pointer and keyboard, its screenshots and its view of the
    windows."""

    def __init__(self, *args, **options):
        self.shell = gnome_shell()
        self.shell.pointer(OUTSIDE_WINDOWS)  # no window of the program appears under it
        self.client = None
        super().__init__(*args, **options)

    def wait_ready(self):
        super().wait_ready()
        self.window = self.shell.shown(self.pid)
        # Shown is not yet given the input: on a busy machine a click can come before the shell
        # has made the window active.
        wait_for(self.active, "the window active")

    def find_client_area(self, scale):
        """Where the client area is in the frame, found from where the swatch is at the window's
        scale: Qt's title bar, edges and shadow differ between Qt's releases and desktops, and
        grow with the text size."""
        x, y, width, height = self.shell.window(self.pid)["frame"]
        swatch = wait_for(lambda: swatch_origin(self.shell.picture((x, y, width, height)), scale),
                          "the swatch at the window's scale")
        left, top = (round(swatch[0] - LAYOUT["Picture1"][0] * scale),
                     round(swatch[1] - LAYOUT["Picture1"][1] * scale))
        size = tuple(round(side * scale) for side in WINDOW_SIZE)
        if left < 0 or top < 0 or left + size[0] > width or top + size[1] > height:
            raise AssertionError(f"a client area of {size} at {left},{top} in a frame of "
                                 f"{width}x{height}: the window is cut off")
        self.client = (left, top, *size)

    def stop(self):
        try:
            self.shell.let_go()
        finally:
            super().stop()

    def screen_point(self, point):
        window = self.shell.window(self.pid)
        if not self.client:
            return on_screen(window, point)
        x, y, _, _ = window["frame"]
        return (x + self.client[0] + point[0], y + self.client[1] + point[1])

    def picture(self):
        """The window's client area as the screen shows it, where find_client_area() found it."""
        x, y = self.screen_point((0, 0))
        return self.shell.picture((x, y, *self.client[2:]))

    def click(self, point):
        self.shell.click(self.screen_point(point))

    def click_control(self, name):
        self.click(centre(name))

    def window_size(self):
        _, _, width, height = self.shell.window(self.pid)["frame"]
        return (width - 2 * FRAME_SIDE, height - TITLE_BAR - FRAME_SIDE)

    def pixel(self, point):
        return self.shell.picture((*self.screen_point(point), 1, 1)).pixel(0, 0)

    def type_into(self, box, text):
        # On a busy machine GNOME Shell 48 now and then leaves a click into a box without effect,
        # though its pointer was over the box: made again while the box has no focus, which a
        # second click into a box does not change.
        wait_for_doing(lambda: self.click_control(box),
                       lambda: self.control(box).getState().contains(pyatspi.STATE_FOCUSED),
                       f"the focus on {box} from a click")
        self.wait_focused(box)
        self.keys("ctrl+a", "BackSpace")
        self.shell.type(text)
        self.wait_text(box, text)

    def step_right(self, bar):
        # As with a click into a box, GNOME Shell 48 now and then drops a click on a bar's arrow
        # though its pointer was over the arrow. A step the program took shows in the bar's value
        # within a moment; one not shown after five seconds was dropped, and is made again.
        before = self.value(bar)
        wait_for_doing(lambda: self.shell.click(self.screen_point(right_arrow(bar))),
                       lambda: self.value(bar) != before, f"a step of {bar} from a click",
                       every=5)

    def keys(self, *names):
        self.shell.keys(*names)

    def press_command1(self):
        self.click_control("Command1")

    def close(self):
        self.shell.click(title_bar_button(self.shell.window(self.pid), "close"))
