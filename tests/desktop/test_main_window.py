"""The main window as a user meets it: typing a formula, the result, the status line."""
import unittest

from desktop import DesktopCase, type_text, wait_until, text_of, find


class Typing(DesktopCase):
    def test_a_typed_formula_shows_its_result(self):
        self.click_into_formula()
        type_text("2+3*4")
        result = find(self.main, "text", "result")
        wait_until(lambda: text_of(result) == "14.0000", 5, "the result 14.0000")
        self.assertEqual(self.formula(), "2+3*4")


if __name__ == "__main__":
    unittest.main()
