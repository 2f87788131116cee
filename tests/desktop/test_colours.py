"""Colours from a colour file as the screen shows them: a button's face in its colour, not the
style's lighter shade of it, and a control's frame in its border colour."""
import struct
import unittest

from desktop import DesktopCase, extents, find, pixel_rows, wait_until


def colour_file(*records):
    """The file's 36 reserved bytes, then (number, foreground, (red, green, blue)) records."""
    body = b"".join(struct.pack("<iBBBB", number, 1 if fore else 0, rgb[2], rgb[1], rgb[0])
                    for number, fore, rgb in records)
    assert b"\n" not in body  # no line end to store as CR LF
    return bytes(36) + body


RED = (255, 0, 0)
BLUE = (30, 60, 200)


def near(pixel, colour, tolerance=10):
    return all(abs(p - c) <= tolerance for p, c in zip(pixel, colour))


class ColourFile(DesktopCase):
    # button 7 red; the X field blue (red 30 >= 1, sum below 660: its border too)
    files = {"scheme.col": colour_file((110, False, RED), (141, False, BLUE))}
    args = ("color:../scheme.col",)  # the program runs in the home folder beside it

    def face_beside_caption(self, node):
        """The pixels between the frame and the caption: the left quarter, middle third."""
        x, y, w, h = extents(node)
        return [p for row in pixel_rows(x + 3, y + h // 3, max(w // 4 - 2, 1), max(h // 3, 1)) for p in row]

    def frame_column(self, node):
        """The control's outermost column on the left, over its middle third."""
        x, y, w, h = extents(node)
        return [row[0] for row in pixel_rows(x, y + h // 3, 1, max(h // 3, 1))]

    def test_a_button_face_shows_its_background_colour(self):
        seven = find(self.main, "push button", "7")
        wait_until(lambda: all(near(p, RED) for p in self.face_beside_caption(seven)), 5,
                   f"the face of 7 in {RED} (it shows {sorted(set(self.face_beside_caption(seven)))[:4]})")

    def test_a_control_with_a_border_colour_shows_its_frame_in_it(self):
        for node, colour in ((find(self.main, "push button", "7"), RED), (find(self.main, "text", "X"), BLUE)):
            with self.subTest(node=node.name):
                wait_until(lambda: all(near(p, colour) for p in self.frame_column(node)), 5,
                           f"the frame of {node.name} in {colour} (it shows {sorted(set(self.frame_column(node)))})")


if __name__ == "__main__":
    unittest.main()
