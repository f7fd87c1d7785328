#!/usr/bin/python3
"""The built program used as a person uses it on X11: a real X server (Xvfb) with a window manager,
real input events through XTEST (xdotool), controls read back over the accessibility bus, and the
swatch's colour read from the screen's pixels. The shared scenarios, and what only X11 shows.

Run by CTest as registered in CMakeLists.txt (add_end_to_end_test ... x11 ...).
"""
import re
import subprocess
import tempfile
import unittest

import pyatspi
from gi.repository import GLib

from accessible_program import DEADLINE, ENGLISH, JAPANESE, launch, wait_for
from accessible_program import run as x
from drivers import X11Program
from layout import BACKGROUND_POINT, COMMAND1_CENTRE, LAYOUT, SWATCH_CENTRE, centre
from pictures import Image, check_scaled_window
from scenarios import Scenarios


class EndToEnd(Scenarios, unittest.TestCase):
    """The shared scenarios, on X11."""

    driver = X11Program


class RealDesktops(unittest.TestCase):
    """What users bring: pasted text, a theme's style sheet, keyboard focus, a tilting wheel."""

    def test_a_value_pasted_with_its_line_break_is_applied(self):
        p = self.enterContext(launch(X11Program))
        # As copied from a spreadsheet cell: the number and a line break.
        # Not captured: xclip stays behind, holding the selection, and would keep a pipe open.
        subprocess.run(["xclip", "-selection", "clipboard"], input=b"128\r\n", check=True,
                       timeout=DEADLINE)
        p.click(centre("Text1"))
        x("xdotool", "key", "ctrl+a", "ctrl+v")
        wait_for(lambda: p.text("Text1").startswith("128"), "the pasted text")
        p.click(COMMAND1_CENTRE)
        p.wait_text("Text4", "800000")
        p.wait_swatch((128, 0, 0))
        self.assertIsNone(p.process.poll())

    def test_a_style_sheet_leaves_the_swatch_its_colour(self):
        with tempfile.NamedTemporaryFile("w", suffix=".qss") as sheet:
            sheet.write("QWidget { background-color: #2b2b2b; }")
            sheet.flush()
            p = self.enterContext(launch(X11Program, "-stylesheet", sheet.name))
            self.assertEqual(p.pixel(BACKGROUND_POINT), (0x2b, 0x2b, 0x2b))
            p.type_into("Text1", "255")
            p.type_into("Text2", "128")
            p.click(COMMAND1_CENTRE)
            p.wait_text("Text4", "FF8000")
            p.wait_swatch((255, 128, 0))

    def test_the_focus_on_a_bar_can_be_seen(self):
        p = self.enterContext(launch(X11Program))
        p.click(COMMAND1_CENTRE)  # the focus on Command1; the next Tab goes to HScroll1
        p.wait_text("Text4", "000000")
        # The focus is drawn just outside the bar, within 3 pixels of it.
        def around(bar):
            left, top, width, height = LAYOUT[bar]
            return p.region((left - 3, top - 3, width + 6, height + 6))
        unfocused = {bar: around(bar) for bar in ("HScroll1", "HScroll2")}
        x("xdotool", "key", "Tab")
        wait_for(lambda: around("HScroll1") != unfocused["HScroll1"],
                 "the focus drawn around HScroll1")
        on_first = around("HScroll2")
        x("xdotool", "key", "Tab")
        wait_for(lambda: around("HScroll1") == unfocused["HScroll1"],
                 "the focus gone from around HScroll1")
        self.assertNotEqual(around("HScroll2"), on_first)

    def test_a_horizontal_wheel_moves_a_bar_the_way_it_points(self):
        p = self.enterContext(launch(X11Program))
        p.move_to(centre("HScroll1"))
        x("xdotool", "click", "7")  # X's button 7: the wheel tilted to the right
        p.wait_text("Text1", "3")
        self.assertEqual(p.value("HScroll1"), 3)
        x("xdotool", "click", "6")  # to the left
        p.wait_text("Text1", "0")
        x("xdotool", "click", "4")  # the wheel turned up
        p.wait_text("Text1", "3")


class Languages(unittest.TestCase):
    """The window as a screen reader user hears it, in Japanese and in English."""

    def test_the_failure_message_is_in_the_language(self):
        for language, message in ((JAPANESE, "緑 (Text2) の文字列は数値ではありません。"),
                                  (ENGLISH, "The text in 緑 (Text2) is not a number.")):
            with self.subTest(language=language), launch(X11Program, language=language) as p:
                p.control("Text2").queryEditableText().setTextContents("abc")
                p.click(COMMAND1_CENTRE)
                window, text = wait_for(lambda: p.message(message), "the message box")
                self.assertEqual(window.name, "Form1")
                self.assertEqual(window.getRole(), pyatspi.ROLE_ALERT)
                x("xdotool", "key", "Return")
                self.assertEqual(p.wait_exit(), 1)

    def test_a_value_box_context_menu_is_in_the_language(self):
        focused = []

        def on_focus(event):
            try:
                if event.detail1:
                    focused.append((event.source.getRoleName(), event.source.name))
            except GLib.GError:  # the source can be gone: an earlier program that was stopped
                pass

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        self.addCleanup(pyatspi.Registry.deregisterEventListener, on_focus,
                        "object:state-changed:focused")
        for language, first in ((JAPANESE, "すべてを選択"), (ENGLISH, "Select All")):
            with self.subTest(language=language), launch(X11Program, language=language) as p:
                p.click(centre("Text1"))
                # Text1 has the focus from the start, so the click may send no focus event: the
                # state is waited for, and only the menu's events are counted.
                p.wait_focused("Text1")
                focused.clear()
                # Qt leaves popup menus out of the window's children: the screen reader meets the
                # menu through the focus of its first item that can be chosen.
                x("xdotool", "key", "Menu")
                x("xdotool", "key", "Down")
                role, name = wait_for(lambda: next((f for f in focused if f[0] == "menu item"),
                                                   None), "a focused menu item")
                self.assertEqual(name.split("\t")[0], first)
                x("xdotool", "key", "Escape")

    def test_each_bar_is_labelled_by_its_caption_and_the_swatch_tells_its_colour(self):
        for language, start, applied in (
                (JAPANESE, "まだ色は適用されていません。", "赤 255、緑 128、青 0、カラーコード FF8000"),
                (ENGLISH, "No colour has been applied yet.",
                 "Red 255, green 128, blue 0: colour code FF8000")):
            with self.subTest(language=language), launch(X11Program, language=language) as p:
                for bar, caption in (("HScroll1", "Label1"), ("HScroll2", "Label2"),
                                     ("HScroll3", "Label3")):
                    labels = [relation.getTarget(0).name
                              for relation in p.control(bar).getRelationSet()
                              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
                    self.assertEqual(labels, [p.names[caption]])
                swatch = p.control("Picture1")
                self.assertEqual(swatch.description, start)
                p.type_into("Text1", "255")
                p.type_into("Text2", "128")
                p.click(COMMAND1_CENTRE)
                wait_for(lambda: swatch.description == applied, "the swatch's new description")


def set_screen_dpi(dpi):
    """Xft.dpi, which Qt reads when a program connects: 144 is a scale of 1.5, 192 of 2."""
    x("xrdb", "-nocpp", "-merge", input=f"Xft.dpi: {dpi}\n")


class Frame(unittest.TestCase):
    """The window manager's frame offers only what a fixed window does, and nothing it sends
    ends the program or moves a control."""

    def setUp(self):
        self.program = self.enterContext(launch(X11Program))

    def test_the_frame_offers_no_maximise(self):
        hints = x("xprop", "-id", self.program.window, "_MOTIF_WM_HINTS", "_NET_WM_ALLOWED_ACTIONS")
        functions, decorations = (int(field, 16) for field in
                                  re.search(r"= 0x\w+, (0x\w+), (0x\w+)", hints).groups())
        self.assertFalse(functions & 0x10, "the maximise function")  # MWM_FUNC_MAXIMIZE
        self.assertFalse(decorations & 0x40, "the maximise button")  # MWM_DECOR_MAXIMIZE
        self.assertTrue(functions & 0x08 and functions & 0x20, "minimise and close")
        self.assertNotIn("_NET_WM_ACTION_MAXIMIZE", hints)
        self.assertIn("_NET_WM_ACTION_CLOSE", hints)

    def test_what_the_window_manager_sends_moves_no_control(self):
        p = self.program
        title_bar = (p.origin[0] + 100, p.origin[1] - 10)
        state = lambda: x("xprop", "-id", p.window, "_NET_WM_STATE")
        for name, request, granted in (
                ("maximise", lambda: x("wmctrl", "-i", "-r", p.window, "-b",
                                       "add,maximized_vert,maximized_horz"), None),
                # Granted: the manager moves the window to the corner, at its own size.
                ("fullscreen", lambda: x("wmctrl", "-i", "-r", p.window, "-b", "add,fullscreen"),
                 "_NET_WM_STATE_FULLSCREEN"),
                ("double click on the title bar", lambda: x(
                    "xdotool", "mousemove", *map(str, title_bar), "click", "--repeat", "2", "1"),
                 None)):
            with self.subTest(request=name):
                request()
                if granted:
                    wait_for(lambda: granted in state(), name)
                    self.assertEqual(p.geometry()[2:], p.size)
                # wmctrl changes two properties at a time at most.
                x("wmctrl", "-i", "-r", p.window, "-b", "remove,maximized_vert,maximized_horz")
                x("wmctrl", "-i", "-r", p.window, "-b", "remove,fullscreen")
                self.assertNotIn("MAXIMIZED", state())
                wait_for(lambda: p.geometry() == (*p.origin, *p.size), "the window where it was")
                self.assertIsNone(p.process.poll())
                for control, rect in LAYOUT.items():
                    self.assertEqual(p.extents(control), rect, control)
        p.type_into("Text1", "9")
        p.click(COMMAND1_CENTRE)
        p.wait_text("Text4", "090000")
        p.wait_swatch((9, 0, 0))

    def test_the_window_has_its_own_icon(self):
        icon = x("xprop", "-id", self.program.window, "-notype", "_NET_WM_ICON")
        sizes = re.findall(r"Icon \((\d+) x \d+\)", icon)
        self.assertIn("16", sizes)
        self.assertIn("48", sizes)


class HighDpi(unittest.TestCase):
    """Qt scales the window with the screen's DPI; nothing is cut off or moved."""

    def test_the_window_at_one_and_a_half_and_twice_the_scale(self):
        self.addCleanup(set_screen_dpi, 96)
        for dpi, scale in ((144, 1.5), (192, 2)):
            with self.subTest(scale=scale):
                set_screen_dpi(dpi)
                # One program a scale, gone before the next starts and takes its place on screen.
                with launch(X11Program) as p:
                    # Extents are in the toolkit's unscaled pixels: the table's, as laid out.
                    origin = p.control("Picture1").queryComponent().getExtents(
                        pyatspi.DESKTOP_COORDS)
                    swatch_left, swatch_top = LAYOUT["Picture1"][:2]
                    for name, rect in LAYOUT.items():
                        box = p.control(name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                        self.assertEqual((box.x - origin.x + swatch_left,
                                          box.y - origin.y + swatch_top, box.width, box.height),
                                         rect, name)
                    p.control("Text1").queryEditableText().setTextContents("255")
                    p.control("Text2").queryEditableText().setTextContents("128")
                    p.control("Command1").queryAction().doAction(0)
                    p.wait_text("Text4", "FF8000")
                    shot = lambda: Image(x("import", "-window", p.window, "-depth", "8", "ppm:-",
                                           text=False))
                    wait_for(lambda: shot().pixel(round(SWATCH_CENTRE[0] * scale),
                                                  round(SWATCH_CENTRE[1] * scale))
                             == (255, 128, 0), "the swatch's colour")
                    check_scaled_window(self, shot(), scale, (255, 128, 0))


class HostileText(unittest.TestCase):
    """Each case ends its program, so each starts one of its own."""

    def test_hostile_text_reaches_the_message_box_safely(self):
        cases = {
            "<b>x</b>": "not a number",
            '<img src="file:///etc/passwd">': "not a number",
            "9" * (1 << 20): "out of range",
            "1\x01\x1b[2J": "not a number",
            "\u202e21": "not a number",
        }
        for text, kind in cases.items():
            with self.subTest(text=text[:40]):
                p = self.enterContext(launch(X11Program))
                # Put in from outside, as assistive technology would; no keyboard types all this.
                p.control("Text1").queryEditableText().setTextContents(text)
                p.click(COMMAND1_CENTRE)
                window, message = wait_for(lambda: p.message(kind), "the message box")
                self.assertIn("赤 (Text1)", message)
                self.assertNotIn(text[:8], message)
                x("xdotool", "key", "Return")
                self.assertEqual(p.wait_exit(), 1)


if __name__ == "__main__":
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
