"""Where the keys go: after each kind of control of the main window and of the tool windows the
main window's field keeps the keyboard (only a click into a field of its own, such as the
Regression window's target, takes it); "reg", "fct" and "prg" on an open window leave it with the
main window; a closed window gives it back."""
import unittest

from desktop import (MAIN_TITLE, DesktopCase, click, close_button, holds_for, key, move_to_right_edge, text_of,
                     type_text, wait_until)

SCIENTIFIC = "scientific functions"
PROGRAMMERS = "Programmers window"
REGRESSION = "Regression"


class MainWindowControls(DesktopCase):
    def test_buttons_and_check_boxes_leave_the_keys_in_the_field_a_click_into_a_field_moves_them(self):
        self.click_into_formula()
        type_text("2")
        self.press("+")
        click(self.control("check box", "autoclip"))
        type_text("3")
        self.wait_formula("2+3")
        x_field = self.control("text", "X")
        click(x_field)
        type_text("4")
        self.press("5")
        wait_until(lambda: text_of(x_field) == "45", 5, "45 in the X field")
        self.assertEqual(self.formula(), "2+3")


class ToolWindowCase(DesktopCase):
    def open_tool(self, opener, title):
        """The tool window the button opens; the programmer's window goes to the screen's right
        edge, clear of the Regression window, which opens beside the main window on the same side."""
        self.press(opener)
        tool = self.program.window(title)
        if title == PROGRAMMERS:
            move_to_right_edge(self.program.x_window(title), 40, "the programmer's window")
        return tool


class ToolWindowControls(ToolWindowCase):
    # (the main-window button that opens it, its title, the control's role and name, what the
    # formula "2" becomes after the control and a typed +1)
    cases = [
        ("fct", SCIENTIFIC, "check box", "degree", "2+1"),
        ("fct", SCIENTIFIC, "push button", "sin", "sin(2)+1"),
        ("prg", PROGRAMMERS, "radio button", "2 (short)", "2+1"),
        ("prg", PROGRAMMERS, "radio button", "unsigned", "2+1"),
        ("prg", PROGRAMMERS, "push button", "A", "2A+1"),
        ("reg", REGRESSION, "push button", "=", "2+1"),
        ("reg", REGRESSION, "push button", "V?", "2+1"),
    ]

    def test_after_every_kind_of_control_the_keys_are_back_in_the_formula(self):
        self.click_into_formula()
        for opener, title, role, name, formula in self.cases:
            with self.subTest(control=name):
                self.press("AC")
                type_text("2")
                self.wait_formula("2")
                tool = self.open_tool(opener, title)
                click(self.control(role, name, tool))
                self.program.wait_active(MAIN_TITLE)
                type_text("+1")
                self.wait_formula(formula)

    def test_reg_twice_then_a_typed_9_lands_in_the_formula(self):
        self.click_into_formula()
        type_text("2*X")
        self.press("reg")
        regression = self.program.window(REGRESSION)
        self.press("reg")
        self.program.wait_active(MAIN_TITLE)
        type_text("9")
        self.wait_formula("2*X9")
        self.assertNotIn("9", text_of(self.control("text", "target", regression)))

    def test_fct_and_prg_on_an_open_window_leave_the_keys_with_the_formula(self):
        self.click_into_formula()
        for opener, title in (("fct", SCIENTIFIC), ("prg", PROGRAMMERS)):
            with self.subTest(opener=opener):
                self.open_tool(opener, title)
                self.program.wait_active(MAIN_TITLE)
                self.press(opener)
                self.program.wait_active(MAIN_TITLE)
        type_text("7")
        self.wait_formula("7")

    def test_the_regression_field_keeps_the_keys_its_buttons_give_them_back(self):
        self.click_into_formula()
        type_text("2*X")
        regression = self.open_tool("reg", REGRESSION)
        target = self.control("text", "target", regression)

        def clicked_into_target():
            # the main window's first timer tick puts the keys into its formula field once: a click
            # made before it is made again
            click(target)
            try:
                self.program.wait_active(REGRESSION, timeout=1)
            except AssertionError:
                return False
            return holds_for(lambda: self.program.active_title() == REGRESSION, 0.3)

        wait_until(clicked_into_target, 8, "the keys in the Regression window's field")
        type_text("10")
        wait_until(lambda: text_of(target) == "10", 5, "the target 10")
        self.assertEqual(self.formula(), "2*X")
        self.press("X?", regression)
        wait_until(lambda: text_of(self.control("text", "X")) == "5.0000", 5, "the solution in the X field")
        self.program.wait_active(MAIN_TITLE)
        type_text("+1")
        self.wait_formula("2*X+1")


class ClosingGivesTheKeysBack(DesktopCase):
    def test_after_the_help_viewer_and_a_tool_window_close_typing_goes_on_in_the_formula(self):
        self.click_into_formula()
        key("F1")
        self.program.wait_active("documentation " + MAIN_TITLE)
        key("Escape")
        self.program.wait_active(MAIN_TITLE)
        type_text("1")
        self.press("fct")
        scientific = self.program.x_window(SCIENTIFIC)
        self.program.window(SCIENTIFIC)
        close_button(scientific)
        wait_until(lambda: not self.program.has_window(SCIENTIFIC), 5, "the window to close")
        self.program.wait_active(MAIN_TITLE)
        type_text("2")
        self.wait_formula("12")


if __name__ == "__main__":
    unittest.main()
