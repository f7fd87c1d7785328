#!/usr/bin/python3
"""The built program as a native Wayland client of GNOME Shell, headless. The shell draws no
frames, so Qt draws the title bar on every window of the program, the failure message box's too:
the shared scenarios, and what the shell and that title bar do with the windows. The windows as
the shell sees them, its requests and its virtual pointer and keyboard come over
org.gnome.Shell.Eval, the screen's pixels from org.gnome.Shell.Screenshot, and the controls over
the accessibility bus.

Run by CTest as registered in CMakeLists.txt (add_end_to_end_test ... gnome ...).
"""
import unittest

import pyatspi

from accessible_program import wait_for
from drivers import GnomeProgram, on_screen, title_bar_button
from layout import BACKGROUND_POINT, FRAME_SIDE, LAYOUT, TITLE_BAR, WINDOW_SIZE, right_arrow
from scenarios import Scenarios


class OnGnome(Scenarios, unittest.TestCase):
    """GNOME Shell draws no frame: Qt draws one on each window, with a maximise button of its own
    even where the window offers none."""

    driver = GnomeProgram

    def setUp(self):
        super().setUp()
        self.shell, self.pid, self.window = self.program.shell, self.program.pid, self.program.window

    def test_the_window_as_the_shell_sees_it(self):
        self.assertEqual(self.window["title"], "Form1")
        self.assertEqual(self.window["app_id"], "org.colourmixer.colourmixer")
        width, height = WINDOW_SIZE
        self.assertEqual(self.window["frame"][2:],
                         [width + 2 * FRAME_SIDE, height + TITLE_BAR + FRAME_SIDE])

    def test_the_message_box_s_maximise_button_leaves_it_where_it_was(self):
        p = self.program
        p.control("Text2").queryEditableText().setTextContents("abc")
        p.wait_text("Text2", "abc")
        p.click_control("Command1")
        self.shell.shown(self.pid, modal=True)
        ok_button = wait_for(lambda: next(
            (node for window in p.app for node in pyatspi.findAllDescendants(
                window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")),
            None), "the message box's OK button")
        box = self.shell.window(self.pid, modal=True)
        extents = ok_button.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        ok_point = on_screen(box, (extents.x + extents.width // 2, extents.y + extents.height // 2))
        for attempt in ("first", "second"):  # each click is taken back, not only the first
            with self.subTest(click=attempt):
                self.shell.click(title_bar_button(box, "maximise"))
                # Qt handles pointer events in order: once it shows the button pressed, it has
                # handled the maximise click before it. The press is then dragged off the button
                # and let go there, so the box stays.
                self.shell.pointer(ok_point, "press")
                wait_for(lambda: ok_button.getState().contains(pyatspi.STATE_PRESSED),
                         "the button pressed")
                self.shell.pointer((box["frame"][0] + 5, box["frame"][1] + 5))
                self.shell.pointer((box["frame"][0] + 5, box["frame"][1] + 5), "release")
                wait_for(lambda: not ok_button.getState().contains(pyatspi.STATE_PRESSED),
                         "the button let go")
                self.assertEqual(self.shell.window(self.pid, modal=True), box)
                self.assertEqual(self.shell.window(self.pid), self.window)
        ok_button.queryAction().doAction(0)
        self.assertEqual(p.wait_exit(), 1)

    def check_swatch(self, colour, what):
        """Every pixel of the swatch's fill, inside its edge, is the colour."""
        left, top, width, height = LAYOUT["Picture1"]
        edge = 2
        def others():
            x, y = on_screen(self.shell.window(self.pid), (left + edge, top + edge))
            picture = self.shell.picture((x, y, width - 2 * edge, height - 2 * edge))
            return {(px, py): picture.pixel(px, py)
                    for py in range(picture.height) for px in range(picture.width)
                    if picture.pixel(px, py) != colour}
        wait_for(lambda: not others(), f"the swatch all {colour} {what}", what_was=lambda: (
            f"{len(found := others())} pixels of the fill otherwise, such as "
            f"{dict(list(found.items())[:4])}"))

    def back_as_it_was(self, state):
        """Whether the window has left the state, and is shown as it was, Qt's title bar and all."""
        window = self.shell.window(self.pid)
        return (not window[state] and window["settled"] and
                window["surface"] == self.window["surface"])

    def check_whole_and_working(self, colour, background, what):
        """The window at its size with Qt's title bar, its lowest rows drawn below the lowest
        controls, and a bar and Command1 that answer the pointer; the colour the swatch ends in."""
        width, height = WINDOW_SIZE
        self.assertEqual(self.shell.window(self.pid)["surface"][2:],
                         [width + 2 * FRAME_SIDE, height + TITLE_BAR + FRAME_SIDE],
                         "its size " + what)
        # Below the lowest control and the focus ring drawn within 3 pixels of it.
        lowest = max(top + rows for _, top, _, rows in LAYOUT.values()) + 3
        def lowest_colours():
            origin = on_screen(self.shell.window(self.pid), (0, lowest))
            band = self.shell.picture((*origin, width, height - lowest))
            return {band.pixel(px, py) for py in range(band.height) for px in range(band.width)}
        # Shown is not yet repainted: under load the shell can show the last buffer a moment.
        wait_for(lambda: lowest_colours() == {background},
                 f"its lowest rows all the background {background} {what}",
                 what_was=lowest_colours)
        p = self.program
        before = p.text("Text3")
        self.shell.click(on_screen(self.shell.window(self.pid), right_arrow("HScroll3")))
        blue = int(wait_for(lambda: p.text("Text3") != before and p.text("Text3"), "the bar moved"))
        colour = colour[:2] + (blue,)
        self.check_swatch(colour, "from the bar " + what)
        p.control("Text2").queryEditableText().setTextContents("64")
        p.wait_text("Text2", "64")
        p.click_control("Command1")
        p.wait_text("Text4", f"{colour[0]:02X}40{blue:02X}")
        colour = (colour[0], 64, blue)
        self.check_swatch(colour, "from Command1 " + what)
        return colour

    def test_the_window_whole_and_working_through_the_shell_s_requests(self):
        p = self.program
        background = self.shell.picture(
            (*on_screen(self.window, BACKGROUND_POINT), 1, 1)).pixel(0, 0)
        p.control("Text1").queryEditableText().setTextContents("255")
        p.control("Text2").queryEditableText().setTextContents("128")
        p.click_control("Command1")
        p.wait_text("Text4", "FF8000")
        colour = (255, 128, 0)
        self.check_swatch(colour, "once applied")
        # Fullscreen takes Qt's title bar away, so the window gets a buffer of another size, and
        # back; minimised, it is not shown at all. The shell may size the fullscreen window to the
        # screen (GNOME Shell 48) or keep it at its size (43).
        requests = (("make_fullscreen()", "unmake_fullscreen()", "fullscreen"),
                    ("minimize()", "unminimize()", "minimised"))
        for request, back, state in requests:
            with self.subTest(request=request):
                self.shell.ask(self.pid, request)
                try:
                    wait_for(lambda: self.shell.window(self.pid)[state], state)
                    if state == "fullscreen":
                        self.check_swatch(colour, "in fullscreen")
                finally:
                    self.shell.ask(self.pid, back)
                wait_for(lambda: self.back_as_it_was(state), "the window as it was")
                self.check_swatch(colour, "after " + request)
                colour = self.check_whole_and_working(colour, background, "after " + request)

if __name__ == "__main__":
    pyatspi.Registry.getDesktop(0)  # start the accessibility bus before any program needs it
    unittest.main(verbosity=2)
