"""An entry field's undo and paste from the real keyboard and from the field's menu, and a program
that stays the same size over many pastes: Ctrl+V over the whole formula, Ctrl+Z takes the paste
back, Ctrl+Shift+Z makes it again, the menu's Paste joins lines as Ctrl+V does; 300 pastes of a
6 KB formula leave the program as large as it was."""
import subprocess
import unittest

import pyatspi

from desktop import DesktopCase, click, find_all, key, run, text_of, type_text, wait_until, xdotool


def resident_kilobytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS")


class FieldUndo(DesktopCase):
    def setUp(self):
        super().setUp()
        self.click_into_formula()

    def copy(self, text):
        """Another program owns the clipboard with `text` until the test ends."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-loops", "0"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owner.stdin.write(text.encode())
        owner.stdin.close()
        self.addCleanup(owner.wait)
        self.addCleanup(owner.terminate)
        wait_until(lambda: run("xclip", "-o", "-selection", "clipboard", check=False) == text, 5,
                   "the text on the clipboard")

    def test_ctrl_z_takes_a_paste_back_and_the_menu_does_too(self):
        type_text("12")
        self.wait_formula("12")
        self.copy("+345")
        key("ctrl+v")
        self.wait_formula("12+345")
        key("ctrl+z")
        self.wait_formula("12")
        key("ctrl+shift+z")
        self.wait_formula("12+345")

        # the field's menu: its Undo takes the same step back, and Redo is then offered
        click(self.formula_field(), 3)
        undo = wait_until(lambda: [i for i in find_all(self.program.app, "menu item")
                                   if i.name.startswith("Undo")], 3, "the field's menu")[0]
        self.assertTrue(undo.getState().contains(pyatspi.STATE_ENABLED))
        click(undo)
        self.wait_formula("12")

    def test_the_menus_paste_joins_the_lines_as_ctrl_v_does(self):
        self.copy("12\n30\n-4\n")
        click(self.formula_field(), 3)
        paste = wait_until(lambda: [i for i in find_all(self.program.app, "menu item")
                                    if i.name.startswith("Paste")], 3, "the field's menu")[0]
        click(paste)
        self.wait_formula("12+30-4")

    def test_many_pastes_leave_the_program_as_large_as_it_was(self):
        formula = "+".join(["1"] * 3000)  # 5,999 characters, the same each time
        self.copy(formula)
        pid = self.program.pid

        def paste_over_all(times):
            for _ in range(0, times, 50):
                xdotool("key", "--delay", "2", *(["ctrl+a", "ctrl+v"] * 50))
            # the keys come in order: once the mark typed after them shows, every paste is done
            key("End", "plus", "7")
            wait_until(lambda: self.formula().endswith("+7"), 30, "the pastes and the mark after them")

        paste_over_all(50)  # what a first paste makes once (layouts, the clipboard's copy)
        before = resident_kilobytes(pid)
        paste_over_all(300)
        grown = resident_kilobytes(pid) - before
        # each one used to keep 190 KB: every character it replaced and inserted, for undo
        self.assertLess(grown, 8 * 1024, f"300 pastes grew the program by {grown} kB")
        key("ctrl+z")
        wait_until(lambda: self.formula() == formula, 5, "the mark taken back")


if __name__ == "__main__":
    unittest.main()
