"""Pictures of the screen as the display servers' tools give them, and what the window must show
in one at any scale."""
from layout import BACKGROUND_POINT, LAYOUT, WINDOW_SIZE


class Image:
    """An RGB picture of the screen, from a binary PPM (P6) as grim and ImageMagick write it."""

    def __init__(self, ppm):
        fields, at = [], 0
        while len(fields) < 4:  # magic, width, height, maximum; then one blank
            while ppm[at:at + 1].isspace():
                at += 1
            start = at
            while not ppm[at:at + 1].isspace():
                at += 1
            fields.append(ppm[start:at])
        assert fields[0] == b"P6" and fields[3] == b"255", fields
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[at + 1:]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.data[at:at + 3])

    def bounds(self, rect, wanted):
        """The smallest (left, top, right, bottom) holding every wanted pixel within the
        rectangle (left, top, width, height), right and bottom exclusive; None if there is none."""
        left, top, width, height = rect
        xs, ys = [], []
        for y in range(max(top, 0), min(top + height, self.height)):
            for x in range(max(left, 0), min(left + width, self.width)):
                if wanted(self.pixel(x, y)):
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else None


def swatch_origin(image, scale):
    """Where the swatch's top left corner is in a picture of the window: the start of its deep
    top edge, 2 pixels high (at scale 1) and as wide as the swatch, the only such run of one
    colour."""
    width = LAYOUT["Picture1"][2] * scale
    for y in range(image.height - 1):
        x = 0
        while x < image.width:
            colour, start = image.pixel(x, y), x
            while x < image.width and image.pixel(x, y) == colour:
                x += 1
            if abs(x - start - width) <= 1 and image.pixel(start, y + 1) == colour:
                return (start, y)
    return None


def is_ink(rgb):
    """Text in the default palette: near black."""
    return sum(rgb) < 300


def scaled(rect, scale):
    return tuple(round(value * scale) for value in rect)


def check_scaled_window(test, image, scale, swatch_colour):
    """The window's client area at a screen scale, in device pixels: its size, the swatch's fill
    (after a colour was applied), and captions and button text whole, each caption left of the bar
    that is drawn over the end of its box."""
    test.assertAlmostEqual(image.width, WINDOW_SIZE[0] * scale, delta=1)
    test.assertAlmostEqual(image.height, WINDOW_SIZE[1] * scale, delta=1)
    left, top, width, height = LAYOUT["Picture1"]
    edge = 2  # the swatch's own sunken edge
    fill = scaled((left + edge, top + edge, left + width - edge, top + height - edge), scale)
    found = image.bounds(scaled(LAYOUT["Picture1"], scale), lambda rgb: rgb == swatch_colour)
    test.assertIsNotNone(found)
    for got, want in zip(found, fill):
        test.assertLessEqual(abs(got - want), 1, f"swatch fill {found}, expected {fill}")
    # Cut-off text is clipped at its control's edge, so whole text keeps clear of the edges.
    button = scaled(LAYOUT["Command1"], scale)
    ink = image.bounds(button, is_ink)
    test.assertIsNotNone(ink, "no text on Command1")
    test.assertGreater(ink[0], button[0] + 2 * scale)
    test.assertLess(ink[2], button[0] + button[2] - 2 * scale)
    background = image.pixel(round(BACKGROUND_POINT[0] * scale), round(BACKGROUND_POINT[1] * scale))
    for row in ("1", "2", "3"):
        caption_left, caption_top, _, caption_height = LAYOUT["Label" + row]
        bar_left = LAYOUT["HScroll" + row][0]
        visible = scaled((caption_left, caption_top, bar_left - caption_left, caption_height), scale)
        ink = image.bounds(visible, is_ink)
        test.assertIsNotNone(ink, f"no caption in row {row}")
        test.assertGreater(ink[0], visible[0])
        test.assertLess(ink[2], visible[0] + visible[2])
        test.assertGreater(ink[1], visible[1])
        test.assertLess(ink[3], visible[1] + visible[3])
        # The bar is painted over the caption's box from its own left end.
        bar_top, bar_height = LAYOUT["HScroll" + row][1], LAYOUT["HScroll" + row][3]
        column = image.pixel(round((bar_left + 1) * scale), round((bar_top + bar_height / 2) * scale))
        test.assertNotEqual(column, background, f"no bar over the caption in row {row}")
