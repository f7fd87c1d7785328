#!/usr/bin/python3
"""The built program as a native Wayland client, used as a person uses it: on sway's headless
backend, which draws the window's frame itself, and on weston, where the program draws its own
title bar. Both run the shared scenarios. On sway keys go in through the virtual-keyboard
protocol (wtype) and pixels come from grim; weston runs in a window of an X server, which takes
its keys and clicks through XTEST and gives its pixels. Controls are read back over the
accessibility bus, and the compositor's view of the window from the compositor.

Usage: tools/with-wayland sway [--scale 2] dbus-run-session -- wayland_end_to_end.py sway|sway-scaled
         PROGRAM
       tools/with-xvfb tools/with-wayland weston dbus-run-session -- wayland_end_to_end.py weston
         PROGRAM
with COLOUR_MIXER_LAYOUT naming the build's window/end_to_end/layout.json, as ctest sets it.
"""
import json
import re
import subprocess
import sys
import unittest

import pyatspi

from accessible_program import (DEADLINE, LAYOUT, SWATCH_CENTRE, WINDOW_SIZE, AccessibleProgram,
                                Image, centre, check_scaled_window, right_arrow, run, screen_pixel,
                                wait_for)
from scenarios import Scenarios

PROGRAM = None


class Keyboard:
    """The seat's keyboard. One wtype stays connected for the whole run: a seat that gains a
    keyboard only with each wtype loses the first keys of each."""

    def __enter__(self):
        # It sleeps an hour at most, should the run end without closing it.
        self.holder = subprocess.Popen(["wtype", "-s", "3600000", "--", ""])
        return self

    def __exit__(self, *exception):
        self.holder.kill()
        self.holder.wait(timeout=DEADLINE)

    @staticmethod
    def keys(*names):
        args = []
        for name in names:
            if name.startswith("ctrl+"):
                args += ["-M", "ctrl", "-k", name[len("ctrl+"):], "-m", "ctrl"]
            else:
                args += ["-k", name]
        run("wtype", *args)

    @staticmethod
    def type(text):
        run("wtype", "-d", "20", "--", text)


class Program(AccessibleProgram):
    """One run of colour-mixer, left to choose its display itself: no QT_QPA_PLATFORM, and on sway
    no DISPLAY either."""

    def __init__(self):
        super().__init__(PROGRAM)

    def type_into(self, box, text):
        self.focus(box)
        Keyboard.keys("ctrl+a", "BackSpace")
        Keyboard.type(text)
        self.wait_text(box, text)

    def press_command1(self):
        self.focus("Command1")
        Keyboard.keys("space")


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
    x, y, width, height = rect
    return Image(run("grim", "-g", f"{x},{y} {width}x{height}", "-t", "ppm", "-", text=False))


class SwayProgram(Program):
    """The program on sway: keys through the virtual keyboard, pixels through grim, and the
    window as sway's tree holds it."""

    def __init__(self):
        super().__init__()
        wait_for(lambda: sway_window(self.process.pid), "the window in sway's tree")

    def window_size(self):
        geometry = sway_window(self.process.pid)["geometry"]
        return (geometry["width"], geometry["height"])

    def pixel(self, point):
        x, y, _, _ = sway_client_area(self.process.pid)
        return sway_picture((x + point[0], y + point[1], 1, 1)).pixel(0, 0)

    def step_right(self, bar):
        self.focus(bar)
        Keyboard.keys("Right")

    @staticmethod
    def keys(*names):
        Keyboard.keys(*names)

    def close(self):
        run("swaymsg", f"[pid={self.process.pid}] kill")


class OnSway(Scenarios, unittest.TestCase):
    """sway draws the frame; the window is as on X11."""

    @classmethod
    def setUpClass(cls):
        cls.keyboard = Keyboard().__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.keyboard.__exit__()

    def start(self):
        return SwayProgram()

    def test_the_window_as_the_compositor_sees_it(self):
        window = sway_window(self.program.process.pid)
        self.assertEqual(window["name"], "Form1")
        self.assertEqual(window["app_id"], "org.colourmixer.colourmixer")
        self.assertEqual(window["shell"], "xdg_shell")  # a native client, not through Xwayland
        self.assertEqual((window["geometry"]["width"], window["geometry"]["height"]), WINDOW_SIZE)
        self.assertEqual(window["type"], "floating_con")  # fixed in size, so not tiled

    def test_what_the_compositor_asks_moves_no_control(self):
        p = self.program
        pid = p.process.pid
        for command, back in (("fullscreen enable", "fullscreen disable"),
                              ("floating disable", "floating enable")):  # tiled: a resize
            with self.subTest(command=command):
                run("swaymsg", f"[pid={pid}] {command}")
                wait_for(lambda: sway_window(pid)["rect"]["width"] > 400, command)
                self.assertIsNone(p.process.poll())
                for name, rect in LAYOUT.items():
                    self.assertEqual(p.extents(name), rect, name)
                geometry = sway_window(pid)["geometry"]
                self.assertEqual((geometry["width"], geometry["height"]), WINDOW_SIZE)
                run("swaymsg", f"[pid={pid}] {back}")
        p.type_into("Text3", "7")
        p.press_command1()
        p.wait_text("Text4", "000007")


class OnScaledSway(unittest.TestCase):
    """An output at scale 2: Qt scales the whole window, and nothing is cut off."""

    def test_the_window_at_twice_the_scale(self):
        with Keyboard():
            p = SwayProgram()
            self.addCleanup(p.stop)
            for name, rect in LAYOUT.items():
                self.assertEqual(p.extents(name), rect, name)
            p.type_into("Text1", "255")
            p.type_into("Text2", "128")
            p.press_command1()
            p.wait_text("Text4", "FF8000")
            area = sway_client_area(p.process.pid)
            wait_for(lambda: sway_picture(area).pixel(2 * SWATCH_CENTRE[0], 2 * SWATCH_CENTRE[1])
                     == (255, 128, 0), "the swatch's colour")
            check_scaled_window(self, sway_picture(area), 2, (255, 128, 0))


# Qt's drawn title bar: 30 pixels high above the client area, 3 at the sides; its buttons are
# 18 pixels wide, 5 apart, the last 8 in from the right: close, maximise, minimise.
TITLE_BAR = 30
BUTTON_FROM_RIGHT = {"close": 8 + 9, "maximise": 8 + 9 + 23, "minimise": 8 + 9 + 2 * 23}
OUTSIDE_WESTON = (700, 550)  # weston's X window is 640x480 at the origin


def weston_view(pid):
    """The window as weston sees it: title, app id, role, its whole extent with the title bar
    and its opaque client area, as (left, top, right, bottom)."""
    graph = run("weston-debug", "scene-graph", timeout=10)
    for view in graph.split("View ")[1:]:
        # The program's pointer cursor is a view of its own too.
        if f"PID {pid}," not in view or "top-level window" not in view:
            continue
        heading = re.search(r"role ([^,]+), PID \d+, surface ID \d+, top-level window '([^']*)' of "
                            r"([^,]*),", view)
        numbers = lambda label: tuple(int(n) for n in re.search(
            label + r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", view).groups())
        return {"role": heading.group(1), "title": heading.group(2), "app_id": heading.group(3),
                "extent": numbers("position: "), "client": numbers(r"\[opaque: ")}
    return None


def weston_click(point, repeat=1):
    # weston's X window takes XTEST pointer events only once the pointer has come in from outside.
    run("xdotool", "mousemove", *map(str, OUTSIDE_WESTON))
    run("xdotool", "mousemove", *map(str, point), "click", "--repeat", str(repeat), "--delay",
        "80", "1")


class WestonProgram(Program):
    """The program on weston, which runs in a window of an X server: pointer and keys through
    XTEST to that window, pixels from the X screen."""

    def __init__(self):
        super().__init__()
        self.view = wait_for(lambda: weston_view(self.process.pid), "the window in weston")

    def screen_point(self, point):
        left, top, _, _ = self.view["client"]
        return (left + point[0], top + point[1])

    def title_bar_point(self, button=None):
        left, top, right, _ = self.view["extent"]
        x = right - BUTTON_FROM_RIGHT[button] if button else (left + right) // 2 - 40
        return (x, top + TITLE_BAR // 2)

    def window_size(self):
        left, top, right, bottom = weston_view(self.process.pid)["client"]
        return (right - left, bottom - top)

    def pixel(self, point):
        return screen_pixel(*self.screen_point(point))

    def type_into(self, box, text):
        weston_click(self.screen_point(centre(box)))
        self.keys("ctrl+a", "BackSpace")
        run("xdotool", "type", "--delay", "20", text)
        self.wait_text(box, text)

    def step_right(self, bar):
        weston_click(self.screen_point(right_arrow(bar)))

    @staticmethod
    def keys(*names):
        run("xdotool", "key", *names)

    def press_command1(self):
        weston_click(self.screen_point(centre("Command1")))

    def close(self):
        weston_click(self.title_bar_point("close"))


class OnWeston(Scenarios, unittest.TestCase):
    """weston draws no frame, so Qt draws the title bar, with a maximise button of its own."""

    def start(self):
        return WestonProgram()

    def setUp(self):
        super().setUp()
        self.view = self.program.view

    def title_bar_point(self, button=None):
        return self.program.title_bar_point(button)

    def expect_unchanged(self):
        self.assertIsNone(self.program.process.poll())
        self.assertEqual(weston_view(self.program.process.pid), self.view)
        for name, rect in LAYOUT.items():
            self.assertEqual(self.program.extents(name), rect, name)

    def test_the_window_as_the_compositor_sees_it(self):
        self.assertEqual(self.view["title"], "Form1")
        self.assertEqual(self.view["app_id"], "org.colourmixer.colourmixer")
        self.assertEqual(self.view["role"], "xdg_toplevel")
        left, top, right, bottom = self.view["client"]
        self.assertEqual((right - left, bottom - top), WINDOW_SIZE)

    def test_the_maximise_button_leaves_the_window_as_it_was(self):
        weston_click(self.title_bar_point("maximise"))
        # The compositor would end the connection at the next frame: make one, then look.
        self.program.control("Text1").queryEditableText().setTextContents("12")
        self.program.wait_text("Text1", "12")
        wait_for(lambda: self.program.process.poll() is not None or
                 weston_view(self.program.process.pid) == self.view, "the window to settle")
        self.expect_unchanged()
        weston_click(self.title_bar_point("maximise"))  # and again: each click is taken back
        self.program.control("Text1").queryEditableText().setTextContents("13")
        self.program.wait_text("Text1", "13")
        self.expect_unchanged()

    def test_a_double_click_on_the_title_bar_leaves_the_window_as_it_was(self):
        weston_click(self.title_bar_point(), repeat=2)
        self.program.control("Text1").queryEditableText().setTextContents("12")
        self.program.wait_text("Text1", "12")
        self.expect_unchanged()

    def test_minimise_keeps_the_program_running(self):
        weston_click(self.title_bar_point("minimise"))
        wait_for(lambda: weston_view(self.program.process.pid) is None, "the window to go")
        self.assertIsNone(self.program.process.poll())

    def test_the_close_button_ends_with_status_0(self):
        weston_click(self.title_bar_point("close"))
        self.assertEqual(self.program.wait_exit(), 0)


if __name__ == "__main__":
    suites = {"sway": OnSway, "sway-scaled": OnScaledSway, "weston": OnWeston}
    chosen = suites[sys.argv.pop(1)]
    PROGRAM = sys.argv.pop(1)
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2, defaultTest=chosen.__name__)
