#!/usr/bin/python3
"""The built program as a native Wayland client of weston, which draws no frames, so the program
draws its own title bar, with a maximise button even though the window offers none: the shared
scenarios, and what that title bar does. weston runs in a window of an X server, which takes its
keys and clicks through XTEST and gives its pixels; the controls are read back over the
accessibility bus, and the window as weston has it from its scene graph.

Run by CTest as registered in CMakeLists.txt (add_end_to_end_test ... weston ...).
"""
import unittest

import pyatspi

from accessible_program import wait_for
from drivers import WestonProgram, weston_click, weston_title_bar_point, weston_view
from layout import LAYOUT, WINDOW_SIZE
from scenarios import Scenarios


class OnWeston(Scenarios, unittest.TestCase):
    """weston draws no frame, so Qt draws the title bar, with a maximise button of its own."""

    driver = WestonProgram

    def setUp(self):
        super().setUp()
        self.view = self.program.view

    def title_bar_point(self, button=None):
        return weston_title_bar_point(self.view, button)

    def expect_unchanged(self):
        self.assertIsNone(self.program.process.poll())
        self.assertEqual(weston_view(self.program.pid), self.view)
        for name, rect in LAYOUT.items():
            self.assertEqual(self.program.extents(name), rect, name)

    def test_the_window_as_the_compositor_sees_it(self):
        self.assertEqual(self.view["title"], "Form1")
        self.assertEqual(self.view["app_id"], "org.colourmixer.colourmixer")
        self.assertEqual(self.view["role"], "xdg_toplevel")
        left, top, right, bottom = self.view["client"]
        self.assertEqual((right - left, bottom - top), WINDOW_SIZE)

    def test_the_maximise_button_leaves_the_window_as_it_was(self):
        weston_click(self.view, self.title_bar_point("maximise"))
        # The compositor would end the connection at the next frame: make one, then look.
        self.program.control("Text1").queryEditableText().setTextContents("12")
        self.program.wait_text("Text1", "12")
        wait_for(lambda: self.program.process.poll() is not None or
                 weston_view(self.program.pid) == self.view, "the window to settle")
        self.expect_unchanged()
        # And again: each click is taken back.
        weston_click(self.view, self.title_bar_point("maximise"))
        self.program.control("Text1").queryEditableText().setTextContents("13")
        self.program.wait_text("Text1", "13")
        self.expect_unchanged()

    def test_a_double_click_on_the_title_bar_leaves_the_window_as_it_was(self):
        weston_click(self.view, self.title_bar_point(), repeat=2)
        self.program.control("Text1").queryEditableText().setTextContents("12")
        self.program.wait_text("Text1", "12")
        self.expect_unchanged()

    def test_minimise_keeps_the_program_running(self):
        weston_click(self.view, self.title_bar_point("minimise"))
        wait_for(lambda: weston_view(self.program.pid) is None, "the window to go")
        self.assertIsNone(self.program.process.poll())

    def test_the_close_button_ends_with_status_0(self):
        weston_click(self.view, self.title_bar_point("close"))
        self.assertEqual(self.program.wait_exit(), 0)


if __name__ == "__main__":
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
