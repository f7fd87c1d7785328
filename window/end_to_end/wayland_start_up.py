#!/usr/bin/python3
"""What the program brings up on Wayland, read from outside it: where the compositor draws the
window's frame (sway), no graphics driver in its memory unless the user asks Qt for one; where it
draws none (weston), Qt's own title bar; and in either, nothing printed from start to close.

Usage: tools/with-wayland sway dbus-run-session -- wayland_start_up.py sway PROGRAM
       tools/with-xvfb tools/with-wayland weston dbus-run-session -- wayland_start_up.py weston
         PROGRAM
with COLOUR_MIXER_LAYOUT naming the build's window/end_to_end/layout.json, as ctest sets it.
"""
import os
import subprocess
import sys
import unittest

from accessible_program import DEADLINE, ENGLISH, WINDOW_SIZE, run, wait_for
from wayland_end_to_end import BUTTON_FROM_RIGHT, TITLE_BAR, sway_window, weston_click, weston_view

PROGRAM = None

# What a graphics driver brings into a process, as its memory maps name the files: the EGL
# vendor library, a DRI driver, the buffer manager, the shader compiler, and Qt's EGL integration.
DRIVER_FILES = ("libEGL_mesa", "/dri/", "libgbm", "libLLVM", "wayland-graphics-integration-client/")


class Run:
    """One run of colour-mixer as a user starts it, with what it prints kept."""

    def __init__(self, **variables):
        env = dict(os.environ, LANG=ENGLISH, LC_ALL=ENGLISH, **variables)
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.pid = self.process.pid

    def driver_files(self):
        with open(f"/proc/{self.pid}/maps", encoding="utf-8") as maps:
            return sorted({line.split()[-1] for line in maps
                           if any(name in line for name in DRIVER_FILES)})

    def end(self):
        """The exit status and all the program printed, once it has ended."""
        printed, errors = self.process.communicate(timeout=DEADLINE)
        return self.process.returncode, printed + errors

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate(timeout=DEADLINE)


class OnSway(unittest.TestCase):
    """sway offers server-side frames: Qt is told to draw none, and needs no driver to ask."""

    def test_the_driver_is_loaded_only_when_the_user_asks_for_it(self):
        for variables, driver_loaded in (
                ({}, False),
                # The user's word, as Qt takes it: each of these has Qt load its EGL integration.
                ({"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION": "wayland-egl"}, True),
                ({"QT_WAYLAND_DISABLE_WINDOWDECORATION": "0"}, True),
                ({"QT_WAYLAND_DECORATION": "bradient"}, True)):
            with self.subTest(variables=variables):
                program = Run(**variables)
                self.addCleanup(program.stop)
                window = wait_for(lambda: sway_window(program.pid), "the window in sway's tree")
                self.assertEqual((window["geometry"]["width"], window["geometry"]["height"]),
                                 WINDOW_SIZE)
                if driver_loaded:
                    self.assertIn("libEGL_mesa", " ".join(program.driver_files()))
                else:
                    self.assertEqual(program.driver_files(), [])
                run("swaymsg", f"[pid={program.pid}] kill")
                self.assertEqual(program.end(), (0, ""))

    def test_a_window_asked_to_draw_its_own_frame_keeps_working_without_one(self):
        program = Run()
        self.addCleanup(program.stop)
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
        program = Run()
        self.addCleanup(program.stop)
        view = wait_for(lambda: weston_view(program.pid), "the window in weston")
        left, top, right, bottom = view["extent"]
        client_left, client_top, client_right, client_bottom = view["client"]
        self.assertEqual((client_right - client_left, client_bottom - client_top), WINDOW_SIZE)
        self.assertGreaterEqual(client_top - top, TITLE_BAR)
        weston_click((right - BUTTON_FROM_RIGHT["close"], top + TITLE_BAR // 2))
        self.assertEqual(program.end(), (0, ""))


if __name__ == "__main__":
    suites = {"sway": OnSway, "weston": OnWeston}
    chosen = suites[sys.argv.pop(1)]
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2, defaultTest=chosen.__name__)
