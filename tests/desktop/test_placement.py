"""Where the tool windows open: beside the calculator, measured with the window manager's frames,
never over it while a side of it has room."""
import unittest

from desktop import (DesktopCase, move_window, outer_geometry, overlap, screen_work_area)

PROGRAMMERS = "Programmers window"
SCIENTIFIC = "scientific functions"
REGRESSION = "Regression"


class Placement(DesktopCase):
    def open_tool(self, caption, title):
        self.press(caption)
        self.program.window(title)
        return outer_geometry(self.program.x_window(title))

    def assert_beside_main(self, tool, title):
        main = outer_geometry(self.main_x)
        area = screen_work_area()
        self.assertEqual(overlap(tool, main), 0, f"{title} {tool} over the main window {main}")
        self.assertEqual(overlap(tool, area), tool[2] * tool[3], f"{title} {tool} not wholly on the screen {area}")

    def move_main(self, x, y):
        move_window(self.main_x, x, y)

    def test_first_start_opens_the_programmers_window_beside_the_main_window(self):
        main = outer_geometry(self.main_x)
        tool = self.open_tool("prg", PROGRAMMERS)
        self.assert_beside_main(tool, PROGRAMMERS)
        self.assertGreaterEqual(tool[0], main[0] + main[2], "no room on the left: on the right")
        # the keypad's left column stays reachable: "fct" opens its window too
        self.assert_beside_main(self.open_tool("fct", SCIENTIFIC), SCIENTIFIC)

    def test_a_main_window_at_the_top_edge_has_the_functions_below_it(self):
        self.move_main(150, 0)
        tool = self.open_tool("fct", SCIENTIFIC)
        self.assert_beside_main(tool, SCIENTIFIC)
        main = outer_geometry(self.main_x)
        self.assertGreaterEqual(tool[1], main[1] + main[3], "no room above: below")

    def test_with_room_everywhere_each_window_has_its_templates_side(self):
        self.move_main(500, 400)
        main = outer_geometry(self.main_x)
        cases = (("prg", PROGRAMMERS, lambda t: t[0] + t[2] <= main[0], "left of"),
                 ("fct", SCIENTIFIC, lambda t: t[1] + t[3] <= main[1], "above"),
                 ("reg", REGRESSION, lambda t: t[0] >= main[0] + main[2], "right of"))
        for caption, title, on_its_side, side in cases:
            with self.subTest(title):
                tool = self.open_tool(caption, title)
                self.assert_beside_main(tool, title)
                self.assertTrue(on_its_side(tool), f"{title} {tool} not {side} the main window {main}")
                gap = max(main[0] - tool[0] - tool[2], tool[0] - main[0] - main[2], main[1] - tool[1] - tool[3])
                self.assertLess(gap, 60, "at the template's distance, not somewhere else")

    def test_the_regression_window_of_a_main_window_at_the_right_edge_opens_on_its_left(self):
        width = outer_geometry(self.main_x)[2]
        area = screen_work_area()
        self.move_main(area[0] + area[2] - width, 400)
        main = outer_geometry(self.main_x)
        tool = self.open_tool("reg", REGRESSION)
        self.assert_beside_main(tool, REGRESSION)
        self.assertLessEqual(tool[0] + tool[2], main[0])


if __name__ == "__main__":
    unittest.main()
