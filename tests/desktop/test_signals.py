"""The end a desktop gives at logout: SIGTERM, SIGHUP or SIGINT while a modal thing of the program
is open (the colour chooser, a message box) ends the program through its save path at once."""
import os
import signal
import time
import unittest

from desktop import DesktopCase, children, click, find, type_text, wait_until


def menu_item(app, name):
    def find_item():
        for window in children(app):
            if window.getRoleName() == "popup menu":
                for item in children(window):
                    if item.name == name:
                        return item
        return None
    return wait_until(find_item, 5, f"the menu entry {name!r}")


class EndWhileModal(DesktopCase):
    def store_a_formula(self):
        self.click_into_formula()
        type_text("6*7")
        self.press("AC")
        wait_until(lambda: self.formula() == "", 5, "AC to store the formula")

    def ends_at_once_and_saves(self, sig):
        started = time.monotonic()
        status = self.program.stop(sig, timeout=5)
        took = time.monotonic() - started
        self.assertEqual(status, 0)
        self.assertLess(took, 1.0, f"the end took {took:.2f} s")
        with open(os.path.join(self.program.home, "HISTORY.TXT"), "rb") as f:
            self.assertIn(b"6*7", f.read())

    def open_colour_chooser(self):
        windows_before = len(children(self.program.app))
        click(find(self.main, "push button", "7"), button=3)
        click(menu_item(self.program.app, "background colour ..."))
        wait_until(lambda: any(w.getRoleName() == "dialog" and "olo" in w.name for w in children(self.program.app)),
                   5, "the colour chooser")
        self.assertGreaterEqual(len(children(self.program.app)), windows_before)

    def ends_from_the_colour_chooser(self, sig):
        self.store_a_formula()
        self.open_colour_chooser()
        self.ends_at_once_and_saves(sig)

    def test_sigterm_from_the_colour_chooser(self):
        self.ends_from_the_colour_chooser(signal.SIGTERM)

    def test_sighup_from_the_colour_chooser(self):
        self.ends_from_the_colour_chooser(signal.SIGHUP)

    def test_sigint_from_the_colour_chooser(self):
        self.ends_from_the_colour_chooser(signal.SIGINT)

if __name__ == "__main__":
    unittest.main()
