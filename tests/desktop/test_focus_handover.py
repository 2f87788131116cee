"""Who keeps the keys when the program's own timers and answers run: a window the user opened
right after the start keeps them through the main window's first tick, and a tool window brought
forward by its button hands them back under every window manager."""
import time
import unittest

import pyatspi

from desktop import (HELP_TITLE, MAIN_TITLE, DesktopCase, click, find, has_state, holds_for, key, text_of, type_text,
                     wait_until, xdotool)
from test_focus import PROGRAMMERS, ToolWindowCase

# The main window's timer ticks every 800 ms; its first tick puts the keys into the formula field.
TICK_SECONDS = 0.8


class FirstTick(DesktopCase):
    def test_a_help_viewer_opened_before_the_first_tick_keeps_the_keys(self):
        self.click_into_formula()
        key("F1")
        self.program.wait_active(HELP_TITLE)
        if time.monotonic() - self.program.started >= TICK_SECONDS:
            self.skipTest("the viewer came after the first tick (the program started slowly)")
        self.assertTrue(holds_for(lambda: self.program.active_title() == HELP_TITLE, 2 * TICK_SECONDS),
                        f"the keys went to {self.program.active_title()!r}")
        key("Escape")
        self.program.wait_active(MAIN_TITLE)
        type_text("7")
        self.wait_formula("7")


    def test_a_field_clicked_before_the_first_tick_keeps_the_keys(self):
        x_field = find(self.main, "text", "X")
        click(x_field)
        if time.monotonic() - self.program.started >= TICK_SECONDS:
            self.skipTest("the click came after the first tick (the program started slowly)")
        type_text("5")
        in_x = lambda: has_state(x_field, pyatspi.STATE_FOCUSED)
        wait_until(in_x, 5, "the keys in the X field")
        self.assertTrue(holds_for(in_x, 2 * TICK_SECONDS), "the first tick took the keys from the X field")
        type_text("1")
        wait_until(lambda: text_of(x_field) == "51", 5, f"51 in the X field (it holds {text_of(x_field)!r})")
        self.assertEqual(self.formula(), "")


class RaisedToolWindow(ToolWindowCase):
    def test_prg_on_the_open_window_then_the_manager_activating_it_leaves_the_keys_with_the_formula(self):
        # xfwm4 makes a window that its program raises the active one; any manager may: here the
        # test asks for that activation itself, right after the press
        self.click_into_formula()
        self.open_tool("prg", PROGRAMMERS)
        self.program.wait_active(MAIN_TITLE)
        programmers = self.program.x_window(PROGRAMMERS)
        self.press("prg")
        xdotool("windowactivate", programmers)
        self.program.wait_active(MAIN_TITLE)
        type_text("7")
        self.wait_formula("7")


if __name__ == "__main__":
    unittest.main()
