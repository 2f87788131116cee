"""Every button of the main window from the real keyboard: each command button's chord (xdotool
key, read from resources/shortcuts.cpp) and what it does, Alt with a letter that types nothing, the
arrow keys in the programmer's radio groups, and the history list by Up, Down and Return."""
import os
import re
import unittest

import pyatspi

from desktop import (DesktopCase, find, find_all, has_state, key, run, text_of, type_text,
                     wait_until, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
SHORTCUTS = os.path.join(HERE, "..", "..", "resources", "shortcuts.cpp")


def main_window_chords():
    """The chords of the main window's table, as the program binds them: {"Alt+A": "AllClearButton"}."""
    with open(SHORTCUTS) as f:
        source = f.read()
    table = source.split("kMainShortcuts[] = {", 1)[1].split("};", 1)[0]
    return {chord: name for name, chord in re.findall(r'\{(\w+), "((?:Alt|Ctrl)[^"]*)"\}', table)}


def xdotool_chord(chord):
    """"Alt+Shift+V" as xdotool names it: alt+shift+v."""
    return chord.lower()


def clipboard():
    return run("xclip", "-o", "-selection", "clipboard", check=False)


class KeyboardCase(DesktopCase):
    def setUp(self):
        super().setUp()
        self.click_into_formula()

    def field(self, name):
        """A field of the main window by its accessible name, looked up once: a walk of the whole tree
        costs more than the key that is waited for."""
        fields = self.__dict__.setdefault("_fields", {})
        if name not in fields:
            fields[name] = find(self.main, "text", name)
        return fields[name]

    def formula(self):
        return text_of(self.field("formula"))

    def formula_field(self):
        return self.field("formula")

    def wait_formula(self, expected, what=None):
        return wait_until(lambda: self.formula() == expected, 5,
                          what or f"the formula {expected!r} (it is {self.formula()!r})")

    def wait_field(self, name, expected):
        wait_until(lambda: text_of(self.field(name)) == expected, 5,
                   f"{expected!r} in the {name} field (it is {text_of(self.field(name))!r})")

    def chord(self, chord):
        """A chord of the main window's table; the test notes which it pressed."""
        self.assertIn(chord, main_window_chords(), "a chord of the table")
        pressed.add(chord)
        key(xdotool_chord(chord))

    def history_list(self):
        """The history list while it is shown, or None."""
        found = find_all(self.main, "list", "history")
        return found[0] if found else None


# The chords the tests below pressed, checked against the table at the end.
pressed = set()


class CommandButtons(KeyboardCase):
    def test_cursor_and_transfer_buttons(self):
        type_text("2+3")
        self.wait_field("result", "5.0000")
        self.chord("Alt+J")  # ←
        type_text("9")
        self.wait_formula("2+93")
        self.chord("Alt+D")  # ←del
        self.wait_formula("2+3")
        self.chord("Alt+L")  # →
        type_text("4")
        self.wait_formula("2+34")
        self.chord("Alt+S")  # |←
        type_text("1")
        self.wait_formula("12+34")
        self.chord("Alt+K")  # del→
        self.wait_formula("1+34")
        self.chord("Alt+E")  # →|
        type_text("0")
        self.wait_formula("1+340")
        self.wait_field("result", "341.0000")

        self.chord("Alt+X")  # X←
        self.wait_field("X", "341.0000")
        self.chord("Alt+Y")  # Y←
        self.wait_field("Y", "341.0000")
        self.chord("Alt+C")  # →Z
        wait_until(lambda: clipboard() == "341.0000", 5, "the result on the clipboard")
        self.chord("Alt+Q")  # =→Z
        wait_until(lambda: clipboard().startswith("1+340 = 341.0000"), 5, "the equation on the clipboard")
        self.chord("Alt+O")  # Z←
        wait_until(lambda: clipboard() == "1+340", 5, "the formula on the clipboard")
        type_text("+1")
        self.wait_formula("1+340+1")
        self.chord("Alt+V")  # Z→
        self.wait_formula("1+340")

        self.chord("Alt+I")  # 1/
        self.wait_formula("1/(1+340)")
        self.wait_field("result", "0.0029")
        self.chord("Alt+R")  # ↓
        self.wait_formula("0.0029")
        self.chord("Alt+M")  # com
        type_text("n")
        self.wait_formula("0.0029[n]")
        self.assertTrue(has_state(self.formula_field(), pyatspi.STATE_FOCUSED), "the keys stayed in the formula")

    def test_undo_all_clear_and_the_history_lists(self):
        type_text("6*7")
        self.wait_field("result", "42.0000")
        # undo takes back to the formula of a moment before, once the calculator has noted one
        before = self.formula()
        wait_until(lambda: key("alt+u") or self.formula() != before, 8, "undo to take a change back")
        pressed.add("Alt+U")
        self.assertNotEqual(self.formula(), "6*7")

        type_text("6*7")
        self.chord("Alt+A")  # AC
        self.wait_formula("")
        self.chord("Alt+H")  # H: the formulas of the history, with the keys in the list
        history = wait_until(self.history_list, 5, "the history list")
        wait_until(lambda: has_state(history, pyatspi.STATE_FOCUSED), 5, "the keys in the history list")
        key("Return")
        self.wait_formula("6*7")
        wait_until(lambda: self.history_list() is None, 5, "the list put away")

        self.chord("Alt+N")  # F: the named formulas
        wait_until(self.history_list, 5, "the list of named formulas")
        key("Escape")
        wait_until(lambda: self.history_list() is None, 5, "the list put away by Escape")
        self.chord("Alt+H")
        wait_until(self.history_list, 5, "the history list again")
        self.chord("Alt+H")  # the same button puts it away
        wait_until(lambda: self.history_list() is None, 5, "the list put away by its button")
        key("End")  # a recalled formula shows from its start
        type_text("+1")
        self.wait_formula("6*7+1", "the keys back in the formula")

    def test_tool_windows_and_button_help(self):
        type_text("2")
        self.chord("Alt+F")  # fct
        self.program.window("scientific functions")
        self.chord("Alt+P")  # prg
        self.program.window("Programmers window")
        self.chord("Alt+G")  # reg
        self.program.window("Regression")
        self.chord("Alt+B")  # help
        status = self.field("status")
        wait_until(lambda: text_of(status) == "press button you want to get explained", 5, "the help prompt")
        self.chord("Alt+A")  # AC, explained instead of done
        wait_until(lambda: self.program.has_window("documentation Numora " + self.main.name.split()[-1]), 10,
                   "the help viewer")
        self.assertEqual(self.formula(), "2")


class Keys(KeyboardCase):
    def test_alt_with_a_letter_types_nothing(self):
        type_text("1+1")
        for chord in ("alt+w", "alt+z", "alt+t", "alt+shift+z", "alt+1"):
            key(chord)
        type_text("2")
        self.wait_formula("1+12", "the keys in order, and no letter from an Alt chord")

    def test_history_list_by_up_down_and_return(self):
        for formula in ("1+1", "2+2", "3+3"):
            type_text(formula)
            self.wait_formula(formula)
            key("alt+a")
            self.wait_formula("")
        key("alt+h")
        history = wait_until(self.history_list, 5, "the history list")
        wait_until(lambda: has_state(history, pyatspi.STATE_FOCUSED), 5, "the keys in the list")
        key("Up", "Up", "Up", "Down")  # from the newest, up to the top, one down
        self.assertEqual(self.formula(), "", "moving through the list chooses nothing")
        key("Return")
        self.wait_formula("2+2")
        wait_until(lambda: has_state(self.formula_field(), pyatspi.STATE_FOCUSED), 5, "the keys back in the formula")

    def test_arrow_keys_move_between_the_radio_buttons(self):
        key("alt+p")
        prg = self.program.window("Programmers window")
        xdotool("windowactivate", "--sync", self.program.x_window("Programmers window"), check=False)
        self.program.wait_active("Programmers window")
        long_ = find(prg, "radio button", "4 (long)")
        wait_until(lambda: has_state(long_, pyatspi.STATE_FOCUSED), 5, "the keys on the first radio button")

        def checked(name):
            return has_state(find(prg, "radio button", name), pyatspi.STATE_CHECKED)

        key("Down")
        wait_until(lambda: checked("2 (short)") and not checked("4 (long)"), 5, "Down to choose 2 (short)")
        key("Down", "Down")
        wait_until(lambda: checked("4 (long)"), 5, "round the group to 4 (long)")
        key("Up")
        wait_until(lambda: checked("1 (char)"), 5, "Up to 1 (char)")
        self.assertTrue(checked("signed"), "the other group keeps its choice")

    def open_about(self):
        key("shift+F10")  # the window menu; its last entries are the program's: About is the fourth from the end
        key("Up", "Up", "Up", "Up", "Return")
        return self.program.window("About Numora")

    def test_the_about_dialog_from_the_keyboard(self):
        about = self.open_about()
        key("Tab", "Tab", "Tab")  # from the description through the buttons in reading order to OK
        wait_until(lambda: has_state(find(about, "push button", "OK"), pyatspi.STATE_FOCUSED), 5, "the keys on OK")
        key("Return")  # presses the focused button
        wait_until(lambda: not self.program.has_window("About Numora"), 5, "Return on OK to close the dialog")
        self.click_into_formula()
        self.open_about()
        key("alt+o")
        wait_until(lambda: not self.program.has_window("About Numora"), 5, "Alt+O to close the dialog")


class ZEveryCommandButton(unittest.TestCase):
    """Runs after the classes above (unittest takes them in the order of their names)."""

    def test_every_command_button_of_the_main_window_was_pressed(self):
        if not pressed:
            self.skipTest("the tests that press the chords did not run")
        self.assertEqual(pressed, set(main_window_chords()),
                         "each chord of the table is pressed and its effect checked by a test above")


if __name__ == "__main__":
    unittest.main()
