#!/usr/bin/python3
"""What the program brings up on Wayland, read from outside it: where the compositor draws the
window's frame (sway), no graphics driver in its memory; where it draws none (weston), Qt's own
title bar; and in either, nothing printed from start to close. OnSway runs on sway, OnWeston on
weston.

Run by CTest as registered in CMakeLists.txt (add_end_to_end_test ... sway|weston ...).
"""
import os
import unittest

import pyatspi

from accessible_program import Run, launch, run, wait_for
from drivers import sway_window, weston_click, weston_title_bar_point, weston_view
from layout import TITLE_BAR, WINDOW_SIZE

# What a graphics driver brings into a process, as its memory maps name the files: the EGL
# vendor library, a DRI driver, the buffer manager, the shader compiler, and Qt's EGL integration.
DRIVER_FILES = ("libEGL_mesa", "/dri/", "libgbm", "libLLVM", "wayland-graphics-integration-client/")
# The Qt the program is built with, as CTest names it.
QT_VERSION = tuple(int(part) for part in os.environ["COLOUR_MIXER_QT_VERSION"].split("."))


class Printing(Run):
    """A run with variables added to its environment, and the graphics files in its memory."""

    def __init__(self, **variables):
        super().__init__(variables=variables)

    def driver_files(self):
        with open(f"/proc/{self.pid}/maps", encoding="utf-8") as maps:
            return sorted({line.split()[-1] for line in maps
                           if any(name in line for name in DRIVER_FILES)})


class OnSway(unittest.TestCase):
    """sway offers server-side frames: Qt is told to draw none, and needs no driver to ask."""

    def test_the_driver_is_loaded_only_when_the_user_asks_for_it(self):
        for variables, driver_loaded in (
                ({}, False),
                # The user's word, as Qt takes it: each of these has Qt 6.4 load its EGL integration.
                ({"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION": "wayland-egl"}, True),
                ({"QT_WAYLAND_DISABLE_WINDOWDECORATION": "0"}, True),
                ({"QT_WAYLAND_DECORATION": "bradient"}, True)):
            with self.subTest(variables=variables), launch(Printing, **variables) as program:
                window = wait_for(lambda: sway_window(program.pid), "the window in sway's tree")
                self.assertEqual((window["geometry"]["width"], window["geometry"]["height"]),
                                 WINDOW_SIZE)
                loaded = program.driver_files()
                run("swaymsg", f"[pid={program.pid}] kill")
                self.assertEqual(program.end(), (0, ""))
                # Qt 6.8 draws a window in shared memory without the driver, even when asked for
                # its EGL integration or its title bar.
                if driver_loaded and QT_VERSION < (6, 8):
                    self.assertIn("libEGL_mesa", " ".join(loaded))
                else:
                    self.assertEqual(loaded, [])

    def test_a_window_asked_to_draw_its_own_frame_keeps_working_without_one(self):
        program = self.enterContext(launch(Printing))
        wait_for(lambda: sway_window(program.pid), "the window in sway's tree")
        run("swaymsg", f"[pid={program.pid}] border csd")  # client-side frame, asked of the window
        window = wait_for(lambda: sway_window(program.pid)["border"] == "csd" and
                          sway_window(program.pid), "the window to be asked for its frame")
        self.assertEqual((window["geometry"]["width"], window["geometry"]["height"]), WINDOW_SIZE)
        self.assertEqual(program.driver_files(), [])
        run("swaymsg", f"[pid={program.pid}] kill")
        self.assertEqual(program.end(), (0, ""))


class OnWeston(unittest.TestCase):
    """weston draws no frames: Qt's title bar is there, and its close button ends the program."""

    def test_the_title_bar_is_drawn_and_nothing_printed(self):
        program = self.enterContext(launch(Printing))
        view = wait_for(lambda: weston_view(program.pid), "the window in weston")
        _, top, _, _ = view["extent"]
        client_left, client_top, client_right, client_bottom = view["client"]
        self.assertEqual((client_right - client_left, client_bottom - client_top), WINDOW_SIZE)
        self.assertGreaterEqual(client_top - top, TITLE_BAR)
        weston_click(view, weston_title_bar_point(view, "close"))
        self.assertEqual(program.end(), (0, ""))


if __name__ == "__main__":
    # The accessibility bus running before the first program, as in a desktop session: where the
    # first program's start brings it up, Qt 6.8 now and then warns that its owner changed.
    pyatspi.Registry.getDesktop(0)
    unittest.main(verbosity=2)
