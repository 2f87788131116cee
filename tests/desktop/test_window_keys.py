"""F6 and Shift+F6 from the real keyboard: the keys go from window to window of the program in the
order the windows opened, into the Regression window's target field and the programmer's radio
groups, and round to the main window's formula field again."""
import unittest

import pyatspi

from desktop import MAIN_TITLE, DesktopCase, find, has_state, key, text_of, type_text, wait_until

REGRESSION = "Regression"
PROGRAMMERS = "Programmers window"


class WindowKeys(DesktopCase):
    def setUp(self):
        super().setUp()
        self.click_into_formula()

    def keys_in_formula(self):
        self.program.wait_active(MAIN_TITLE)
        wait_until(lambda: has_state(self.formula_field(), pyatspi.STATE_FOCUSED), 5, "the keys in the formula field")

    def f6_until(self, title, presses=4):
        """F6 again and again until the window of that title has the keys; each press moves them on."""
        for _ in range(presses):
            before = self.program.active_title()
            key("F6")
            now = wait_until(lambda: self.program.active_title() != before and self.program.active_title(), 5,
                             f"F6 to move the keys on from {before!r}")
            if now == title:
                return
        self.fail(f"{title!r} not reached in {presses} presses of F6")

    def test_f6_takes_the_keys_into_the_regression_target_and_round_again(self):
        key("alt+g")  # "reg"
        regression = self.program.window(REGRESSION)
        target = find(regression, "text", "target")
        self.keys_in_formula()

        key("F6")
        self.program.wait_active(REGRESSION)
        wait_until(lambda: has_state(target, pyatspi.STATE_FOCUSED), 5, "the keys in the target field")
        type_text("10")
        wait_until(lambda: text_of(target) == "10", 5, f"10 in the target field (it is {text_of(target)!r})")
        self.assertEqual(self.formula(), "")

        self.f6_until(MAIN_TITLE)
        self.keys_in_formula()
        type_text("1")
        self.wait_formula("1")
        self.assertEqual(text_of(target), "10")

        key("shift+F6")
        self.program.wait_active(REGRESSION)
        wait_until(lambda: has_state(target, pyatspi.STATE_FOCUSED), 5, "Shift+F6: the keys in the target again")

    def test_f6_then_down_chooses_in_the_programmers_radio_group(self):
        self.press("prg")
        programmers = self.program.window(PROGRAMMERS)
        self.keys_in_formula()

        def checked(name):
            return has_state(find(programmers, "radio button", name), pyatspi.STATE_CHECKED)

        key("F6")
        self.program.wait_active(PROGRAMMERS)
        key("Down")
        wait_until(lambda: checked("2 (short)") and not checked("4 (long)"), 5, "Down to choose 2 (short)")
        key("F6")
        self.keys_in_formula()
        type_text("7")
        self.wait_formula("7")

    def test_f6_goes_through_the_windows_in_the_order_they_opened(self):
        for chord, title in (("alt+f", "scientific functions"), ("alt+p", PROGRAMMERS), ("alt+g", REGRESSION)):
            key(chord)
            self.program.window(title)
        self.keys_in_formula()
        order = ["scientific functions", PROGRAMMERS, REGRESSION, MAIN_TITLE]
        for title in order:
            self.f6_until(title, presses=1)
        self.keys_in_formula()
        for title in reversed(order[:-1]):
            key("shift+F6")
            self.program.wait_active(title)
        key("shift+F6")
        self.keys_in_formula()


if __name__ == "__main__":
    unittest.main()
