#!/usr/bin/python3
"""The built program as a native Wayland client of sway, headless, which draws the window's frame
itself: the shared scenarios, the window as sway has it, and the window drawn whole at the
output's scale (1 or 2, as tools/with-wayland sets it). Keys go in through the virtual-keyboard
protocol (wtype), pixels come from grim, the controls are read back over the accessibility bus.

Run by CTest as registered in CMakeLists.txt (add_end_to_end_test ... sway ...).
"""
import math
import unittest

import pyatspi

from accessible_program import run, wait_for
from drivers import SwayProgram, sway_client_area, sway_picture, sway_scale, sway_window
from layout import LAYOUT, SWATCH_CENTRE, WINDOW_SIZE
from pictures import check_scaled_window
from scenarios import Scenarios


def ring_area(name, scale):
    """The device pixels of a control and its focus ring: rounded outward by a pixel at the
    sides, inward at the top and bottom, where the rows of the next control's ring can come
    within a pixel."""
    left, top, width, height = LAYOUT[name]
    out = 3  # the ring's gap and width
    x0, x1 = math.floor((left - out) * scale) - 1, math.ceil((left + width + out) * scale) + 1
    y0, y1 = math.ceil((top - out) * scale), math.floor((top + height + out) * scale)
    return [(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def differs(image, other, name, scale):
    return any(image.pixel(x, y) != other.pixel(x, y) for x, y in ring_area(name, scale))


class OnSway(Scenarios, unittest.TestCase):
    """sway draws the frame; the window is as on X11."""

    driver = SwayProgram

    def test_the_window_as_the_compositor_sees_it(self):
        window = sway_window(self.program.pid)
        self.assertEqual(window["name"], "Form1")
        self.assertEqual(window["app_id"], "org.colourmixer.colourmixer")
        self.assertEqual(window["shell"], "xdg_shell")  # a native client, not through Xwayland
        self.assertEqual((window["geometry"]["width"], window["geometry"]["height"]), WINDOW_SIZE)
        self.assertEqual(window["type"], "floating_con")  # fixed in size, so not tiled

    def test_what_the_compositor_asks_moves_no_control(self):
        p = self.program
        for command, back in (("fullscreen enable", "fullscreen disable"),
                              ("floating disable", "floating enable")):  # tiled: a resize
            with self.subTest(command=command):
                run("swaymsg", f"[pid={p.pid}] {command}")
                wait_for(lambda: sway_window(p.pid)["rect"]["width"] > 400, command)
                self.assertIsNone(p.process.poll())
                for name, rect in LAYOUT.items():
                    self.assertEqual(p.extents(name), rect, name)
                geometry = sway_window(p.pid)["geometry"]
                self.assertEqual((geometry["width"], geometry["height"]), WINDOW_SIZE)
                run("swaymsg", f"[pid={p.pid}] {back}")
        p.type_into("Text3", "7")
        p.press_command1()
        p.wait_text("Text4", "000007")

    def test_the_focus_ring_goes_with_the_focus(self):
        """Where the focus has left a control, the pixels all round it are as before it had the
        focus, at any scale: nothing of its ring is left behind. Each move goes to a control far
        from the last and from Text1, which has the focus at start: their rings come nowhere
        near."""
        p, scale = self.program, sway_scale()
        area = sway_client_area(p.pid)
        moves = ("Command1", "Text3", "Text4", "Text3", "Command1", "Text3")
        looks = [sway_picture(area)]

        def settled():
            looks.append(sway_picture(area))
            return p.active() and not any(differs(looks[-1], looks[-2], name, scale)
                                          for name in moves)
        wait_for(settled, "the window active and drawn whole")
        start = looks[-1]
        for left, now in zip(moves, moves[1:]):
            p.focus(left)
            wait_for(lambda: differs(sway_picture(area), start, left, scale),
                     f"{left}'s focus ring drawn")
            p.focus(now)
            wait_for(lambda: differs(sway_picture(area), start, now, scale),
                     f"{now}'s focus ring drawn")
            shown = sway_picture(area)
            changed = [(x, y, start.pixel(x, y), shown.pixel(x, y))
                       for x, y in ring_area(left, scale) if start.pixel(x, y) != shown.pixel(x, y)]
            self.assertEqual(changed[:8], [], f"{len(changed)} pixels changed about {left} as the "
                             f"focus moved from it to {now}: (x, y, before, after)")

    def test_the_window_at_the_output_s_scale(self):
        """Qt scales the whole window with the output, and nothing is cut off."""
        p, scale = self.program, sway_scale()
        if scale == 1:
            self.skipTest("the output is at scale 1, where the window is drawn as laid out: the "
                          "shared scenarios check that")
        p.type_into("Text1", "255")
        p.type_into("Text2", "128")
        p.press_command1()
        p.wait_text("Text4", "FF8000")
        area = sway_client_area(p.pid)
        swatch = tuple(round(value * scale) for value in SWATCH_CENTRE)
        wait_for(lambda: sway_picture(area).pixel(*swatch) == (255, 128, 0), "the swatch's colour")
        check_scaled_window(self, sway_picture(area), scale, (255, 128, 0))


if __name__ == "__main__":
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
