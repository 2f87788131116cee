"""What the calculator asks of the window manager, under each manager the suite can run: a start
minimized that stays minimized, no full screen or maximized window, float on top that does not
nag, and message boxes without a title."""
import signal
import subprocess
import unittest

import pyatspi

from desktop import (MAIN_TITLE, PROFILE, WM, DesktopCase, Program, RaiseRequests, active_window, children, click,
                     click_at, extents, find, geometry, has_state, holds_for, key, net_wm_state, run, settles, wait_until, window_name, wm_state, x_windows, xdotool)

ENLARGED = {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"}


def choose_menu_entry(main, from_the_end):
    """The calculator's menu from the keyboard (Shift+F10 in the formula field), then the entry
    that many places from its end: 1 "start minimized", 3 "float on top"."""
    field = find(main, "text", "formula")
    click(field)
    wait_until(lambda: has_state(field, pyatspi.STATE_FOCUSED), 5, "the keys in the formula field")
    key("shift+F10")
    key(*["Up"] * from_the_end, "Return")


def explanation(program):
    """The program's shown message box, or None."""
    for window in children(program.app):
        if window.getRoleName() == "alert" and has_state(window, pyatspi.STATE_SHOWING):
            return window
    return None


class StartMinimized(unittest.TestCase):
    def start(self, *args, files=None):
        program = Program(*args, files=files)
        self.addCleanup(program.close)
        main = wait_until(lambda: (x_windows(program.pid, MAIN_TITLE, mapped=False) or [0])[0], 10,
                          "the main window")
        return program, main

    def assert_stays_minimized(self, main):
        wait_until(lambda: wm_state(main) == "Iconic", 8, f"the main window minimized (it is {wm_state(main)})")
        self.assertTrue(holds_for(lambda: wm_state(main) == "Iconic", 1.0), "minimized, then shown again")

    def test_iconized_starts_minimized_and_a_restore_stays(self):
        program, main = self.start("iconized")
        self.assert_stays_minimized(main)
        run("wmctrl", "-i", "-a", main)
        wait_until(lambda: wm_state(main) == "Normal", 5, "the main window restored")
        self.assertTrue(holds_for(lambda: wm_state(main) == "Normal", 1.0), "restored, then minimized again")
        program.window(MAIN_TITLE)

    def test_the_saved_setting_starts_minimized(self):
        first = Program()
        self.addCleanup(first.close)
        choose_menu_entry(first.window(MAIN_TITLE, timeout=15), 1)
        box = wait_until(lambda: explanation(first), 5, "the explanation")
        # on the bus before the window manager has mapped it: a click would go to the window below
        wait_until(lambda: x_windows(first.pid, ""), 5, "the explanation on the screen")
        click(find(box, "push button", "OK"))
        wait_until(lambda: not explanation(first), 5, "the explanation closed")
        self.assertEqual(first.stop(signal.SIGTERM), 0)
        with open(first.path(PROFILE), "rb") as f:
            profile = f.read()
        _, main = self.start(files={PROFILE: profile})
        self.assert_stays_minimized(main)


class Enlarging(DesktopCase):
    """Full screen and maximized are refused alike, and the width rules hold afterwards."""

    def test_full_screen_and_maximize_are_refused(self):
        start = geometry(self.main_x)
        field = extents(self.formula_field())[2]
        for request in ("fullscreen", "maximized_vert,maximized_horz"):
            with self.subTest(request):
                for change in ("add", "remove"):
                    run("wmctrl", "-i", "-r", self.main_x, "-b", f"{change},{request}")
                    settles(lambda: geometry(self.main_x)[2:] == start[2:] and not net_wm_state(self.main_x) & ENLARGED,
                            1.0, what=f"the start size after {change},{request} (now {geometry(self.main_x)})")
                right = geometry(self.main_x)[0] + start[2]
                self.assertLessEqual(right, 1280, "the close button on the screen")
                self.assertEqual(extents(self.formula_field())[2], field, "the formula field as wide as the window")


class FloatOnTop(DesktopCase):
    def test_a_window_the_manager_keeps_above_is_not_raised_again(self):
        other = subprocess.Popen(["xmessage", "-geometry", "+700+100", "another program"], stderr=subprocess.DEVNULL)
        self.addCleanup(other.wait)
        self.addCleanup(other.terminate)
        other_x = wait_until(lambda: int(xdotool("search", "--onlyvisible", "--classname", "xmessage",
                                                 check=False).split()[0]), 5, "the other program's window")
        choose_menu_entry(self.main, 3)
        wait_until(lambda: "_NET_WM_STATE_ABOVE" in net_wm_state(self.main_x), 5, "the window kept above")
        x, y, width, height = geometry(other_x)
        click_at(x + width // 2, y + height // 2)
        wait_until(lambda: active_window() == other_x, 5, "the other program active")
        # a raise from a program that is not active meets the focus-stealing prevention of some
        # managers, which then mark the window as demanding attention; the timer raises every 3.2 s
        with RaiseRequests(self.main_x) as raises:
            calm = holds_for(lambda: "_NET_WM_STATE_DEMANDS_ATTENTION" not in net_wm_state(self.main_x), 4.0)
        self.assertTrue(calm, f"under {WM}: {net_wm_state(self.main_x)}")
        self.assertEqual(raises.count, 0, "raised again, although kept above")
        stacking = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[-1].replace(",", " ").split()
        order = [int(w, 16) for w in stacking]
        self.assertGreater(order.index(self.main_x), order.index(other_x), "above the active program")


class MessageBoxes(unittest.TestCase):
    def test_the_command_lines_message_box_has_no_title(self):
        program = Program("foo")
        self.addCleanup(program.close)
        box = wait_until(lambda: (x_windows(program.pid) or [0])[0], 10, "the message box")
        self.assertEqual(window_name(box), "")
        self.assertIn(run("xprop", "-id", box, "_NET_WM_NAME").split("=")[-1].strip(), ("", '""'))
        key("Return")
        program.window(MAIN_TITLE, timeout=10)


if __name__ == "__main__":
    unittest.main()
