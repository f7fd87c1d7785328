#!/usr/bin/python3
"""The program on X11 as unusual but real environments bring it: a screen of few colours, scale
settings that would leave no usable window, and a Wayland session that is gone beside a working
X server.

Run by CTest as registered in CMakeLists.txt (add_end_to_end_test ... x11 ...).
"""
import contextlib
import os
import socket
import subprocess
import tempfile
import unittest

import pyatspi

from accessible_program import DEADLINE, PROGRAM, launch
from drivers import X11Program
from layout import WINDOW_SIZE, right_arrow

WITH_XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                         "tools", "with-xvfb")


@contextlib.contextmanager
def running(settings, platform="xcb"):
    """The program with settings added to its environment, and a way to read what it printed."""
    with launch(X11Program, platform=platform, variables=settings) as p:
        yield p, p.printed


def check_window_works(test, p, scale=1):
    """The window at its size on the X server, and a click on a bar's right arrow raises it."""
    test.assertEqual(p.size, tuple(round(side * scale) for side in WINDOW_SIZE))
    p.click(tuple(round(value * scale) for value in right_arrow("HScroll1")))
    p.wait_text("Text1", "1")


class ColourDepth(unittest.TestCase):
    """Qt paints on 15 bits and more; on fewer the program says so and ends."""

    def test_eight_bits_refused_in_one_line_and_fifteen_painted_on(self):
        env = {name: value for name, value in os.environ.items()
               if name not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
        # Each on an X server of its own at that depth, from a folder where a core would land.
        for depth, command, status, errors in (
                ("8", [PROGRAM], 1, "colour-mixer: the screen's colour depth of 8 bits is not "
                 "supported; at least 15 are needed\n"),
                # The program waited for once it is told to end, so that no orphan is left for
                # the session's first process to reap while the server tool stops its group.
                ("15", ["sh", "-c", f'"{PROGRAM}" & xdotool search --sync --all --pid $! '
                        '--name "^Form1$" >/dev/null && kill $! && '
                        '{ wait $! || true; } 2>/dev/null'], 0, "")):
            with self.subTest(depth=depth), tempfile.TemporaryDirectory() as scratch:
                # timeout, not only subprocess's: it stops the server tool so that it cleans up.
                result = subprocess.run(
                    ["timeout", "-k", "5", str(DEADLINE), WITH_XVFB, "--depth", depth, *command],
                    cwd=scratch, env=env, capture_output=True, text=True, timeout=DEADLINE + 10)
                self.assertEqual((result.returncode, result.stderr), (status, errors))
                self.assertEqual(os.listdir(scratch), [], "a core or other file left")


class ScaleSettings(unittest.TestCase):
    """A scale that would leave no usable window is ignored with one line; a usable one applies."""

    def test_unusable_settings_ignored_and_usable_ones_applied(self):
        for name, value, scale in (
                ("QT_SCALE_FACTOR", "0", 1),  # Qt alone: a window never seen
                ("QT_SCALE_FACTOR", "-1", 1),  # Qt alone: a crash
                ("QT_SCALE_FACTOR", "nan", 1),
                ("QT_SCREEN_SCALE_FACTORS", "0.0001", 1),
                ("QT_FONT_DPI", "1", 1),  # Qt alone: bars without arrows
                ("QT_SCALE_FACTOR", "1.5", 1.5),
                ("QT_SCREEN_SCALE_FACTORS", "2;", 2)):
            with self.subTest(setting=f"{name}={value}"), running({name: value}) as (p, errors):
                check_window_works(self, p, scale)
                ignored = errors().splitlines()
                if scale == 1:
                    self.assertEqual(len(ignored), 1, ignored)
                    self.assertTrue(
                        ignored[0].startswith(f'colour-mixer: {name} "{value}" ignored: '), ignored)
                else:
                    self.assertEqual(ignored, [])


class StaleWaylandSession(unittest.TestCase):
    """WAYLAND_DISPLAY left from a session that is gone: the program opens on X11, silently."""

    def test_the_window_opens_on_x11_and_nothing_is_printed(self):
        with tempfile.TemporaryDirectory() as scratch:
            # What a compositor that died leaves: its socket, which nobody answers.
            dead = os.path.join(scratch, "wayland-1")
            with socket.socket(socket.AF_UNIX) as listener:
                listener.bind(dead)
            for case, display in (("a name with no socket", "wayland-0"),
                                  ("a socket nobody answers", dead)):
                with self.subTest(case=case), running({"WAYLAND_DISPLAY": display},
                                                      platform=None) as (p, errors):
                    check_window_works(self, p)
                    self.assertEqual(errors(), "")


if __name__ == "__main__":
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
