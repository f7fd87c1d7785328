"""What a person does with the window, written once for every display server. A test case mixes
in Scenarios and names the driver of its server (drivers.py), which launch() starts."""
import pyatspi

from accessible_program import launch, wait_for
from layout import BACKGROUND_POINT, LAYOUT, WINDOW_SIZE


class Scenarios:
    """Mixed into a unittest.TestCase whose driver is a class of AccessibleProgram that also has:
    window_size() of the client area; pixel(point) of the client area; type_into(box, text);
    step_right(bar), one step of a bar by its own input; keys(*names) to the focused control;
    press_command1(); close(), as a person closes the window."""

    def setUp(self):
        self.program = self.enterContext(launch(self.driver))

    def test_start_up_state(self):
        p = self.program
        self.assertEqual(p.window_size(), WINDOW_SIZE)
        self.assertEqual(p.app.name, "colour-mixer")
        self.assertEqual([p.text(box) for box in ("Text1", "Text2", "Text3", "Text4")],
                         ["0", "0", "0", ""])
        for bar in ("HScroll1", "HScroll2", "HScroll3"):
            self.assertEqual(p.value(bar), 0)
        for caption in ("Label1", "Label2", "Label3"):
            self.assertEqual(p.control(caption).getRole(), pyatspi.ROLE_LABEL)
        for name, rect in LAYOUT.items():
            self.assertEqual(p.extents(name), rect, name)
        # The window's own background: nothing is applied at start.
        background = p.pixel(BACKGROUND_POINT)
        self.assertNotEqual(background, (0, 0, 0))
        self.assertEqual(p.swatch(), background)

    def test_bar_change(self):
        p = self.program
        p.step_right("HScroll1")
        p.wait_text("Text1", "1")
        p.wait_text("Text4", "010000")
        p.wait_swatch((1, 0, 0))
        p.keys("End")  # the bar has the focus
        p.wait_text("Text1", "255")
        p.wait_text("Text4", "FF0000")
        p.wait_swatch((255, 0, 0))
        self.assertEqual(p.value("HScroll1"), 255)

    def test_typed_values_applied_with_the_button(self):
        p = self.program
        p.type_into("Text1", "255")
        p.type_into("Text2", "128")
        p.type_into("Text4", "junk")
        # Nothing is applied by typing.
        self.assertEqual(p.swatch(), p.pixel(BACKGROUND_POINT))
        p.press_command1()
        p.wait_text("Text4", "FF8000")
        p.wait_swatch((255, 128, 0))

    def test_value_over_255(self):
        p = self.program
        p.type_into("Text1", "300")
        p.press_command1()
        p.wait_text("Text4", "12C0000")
        p.wait_swatch((255, 0, 0))
        self.assertEqual(p.value("HScroll1"), 0)

    def test_failure_shows_a_message_and_ends_with_status_1(self):
        p = self.program
        p.type_into("Text2", "<b>abc</b>")
        p.press_command1()
        window, text = wait_for(lambda: p.message("not a number"), "the message box")
        self.assertEqual(window.name, "Form1")
        self.assertIn("緑 (Text2)", text)
        self.assertIsNone(p.process.poll())
        p.keys("Return")
        self.assertEqual(p.wait_exit(), 1)

    def test_close_ends_with_status_0(self):
        p = self.program
        p.type_into("Text3", "77")  # never applied: closing asks nothing about it
        p.close()
        self.assertEqual(p.wait_exit(), 0)
