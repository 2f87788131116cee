"""Which window blocks which: the main window blocks none of the program's windows (it is an
ordinary top-level window whose loop is the program's main loop); the about dialog and a message
box block their owner only; the help viewer and the tool windows take input while the main window
runs. And how each of them closes."""
import subprocess
import unittest

import pyatspi

from desktop import (ABOUT_TITLE, HELP_TITLE, MAIN_TITLE, PROFILE, DesktopCase, children, click, close_button,
                     find, find_all, has_state, holds_for, key, move_to_right_edge, net_wm_state, outer_geometry, screen_size,
                     settings_profile, text_of, type_text, wait_until)


class MainWindow(DesktopCase):
    def test_main_window_is_not_modal(self):
        self.assertNotIn("_NET_WM_STATE_MODAL", net_wm_state(self.main_x))


class HelpViewerCase(DesktopCase):
    def open_viewer(self):
        """F1 in the formula field: the viewer on the screen, and active."""
        self.click_into_formula()
        key("F1")
        viewer = self.program.window(HELP_TITLE)
        viewer_x = self.program.x_window(HELP_TITLE)
        self.program.wait_active(HELP_TITLE)
        return viewer, viewer_x

    def page(self, viewer):
        """The text of the page the viewer shows."""
        return text_of(find(viewer, None, HELP_TITLE))

    def wait_gone(self, title):
        wait_until(lambda: not self.program.has_window(title) and not self.program_x(title), 5,
                   f"{title!r} to close")

    def program_x(self, title):
        from desktop import x_windows
        return x_windows(self.program.pid, title)


class HelpViewer(HelpViewerCase):
    def test_index_tab_takes_a_click_and_the_close_button_closes(self):
        viewer, viewer_x = self.open_viewer()
        self.assertFalse(find_all(viewer, "list", "Index"), "the viewer starts on its contents")
        click(find(viewer, "page tab", "Index"))
        find(viewer, "list", "Index")
        close_button(viewer_x)
        self.wait_gone(HELP_TITLE)
        self.assertTrue(self.program.running())

    def test_contents_back_forward_using_help_and_links(self):
        viewer, _ = self.open_viewer()
        first = self.page(viewer)
        self.assertIn("formula field", first.splitlines()[0])
        click(find(viewer, "list item", "Percent"))
        wait_until(lambda: self.page(viewer).startswith("Percent"), 5, "the page on percent")
        self.press("Back", viewer)
        wait_until(lambda: self.page(viewer) == first, 5, "the first page again")
        self.press("Forward", viewer)
        wait_until(lambda: self.page(viewer).startswith("Percent"), 5, "the page on percent again")
        self.press("Using help", viewer)
        wait_until(lambda: self.page(viewer) not in (first,) and not self.page(viewer).startswith("Percent"),
                   5, "the page on using help")
        self.press("Back", viewer)
        # a link, from the keyboard: Tab reaches the page's first link, Return follows it
        self.press("Back", viewer)
        wait_until(lambda: self.page(viewer) == first, 5, "the first page again")
        click(find(viewer, None, HELP_TITLE))
        key("Tab", "Return")
        wait_until(lambda: self.page(viewer) != first, 5, "the page the first link names")

    def test_escape_and_the_window_manager_close_it_and_f1_brings_it_back(self):
        self.open_viewer()
        key("Escape")
        self.wait_gone(HELP_TITLE)
        self.program.wait_active(MAIN_TITLE)
        self.open_viewer()
        subprocess.run(["wmctrl", "-c", HELP_TITLE], check=True)
        self.wait_gone(HELP_TITLE)
        self.assertTrue(self.program.running())


class HelpViewerFromTheBottom(HelpViewerCase):
    # the main window starts at the screen's bottom edge from its saved place: not every window
    # manager lets a window be moved there (mutter keeps it a title bar's height away)
    files = {PROFILE: settings_profile(150, 0)}

    def test_opened_from_a_main_window_at_the_bottom_it_lies_wholly_on_the_screen(self):
        width, height = screen_size()

        def lower_edge():
            _, y, _, h = outer_geometry(self.main_x)
            return y + h
        wait_until(lambda: lower_edge() >= height - 30, 5, "the main window at the bottom")
        _, viewer_x = self.open_viewer()
        vx, vy, vw, vh = wait_until(lambda: outer_geometry(viewer_x), 5, "the viewer's place")
        self.assertGreaterEqual(vx, 0)
        self.assertGreaterEqual(vy, 0)
        self.assertLessEqual(vx + vw, width)
        self.assertLessEqual(vy + vh, height)


class AboutDialog(HelpViewerCase):
    def open_about(self):
        """The about dialog, moved to the screen's top right: it opens at the bottom left, over
        the main window's keypad, whose keys the tests click."""
        self.choose_from_menu(4)
        about = self.program.window(ABOUT_TITLE)
        self.program.wait_active(ABOUT_TITLE)
        move_to_right_edge(self.program.x_window(ABOUT_TITLE), 10, "the about dialog")
        return about

    def test_it_blocks_the_main_window_only(self):
        self.click_into_formula()
        type_text("2")
        self.press("fct")
        scientific = self.program.window("scientific functions")
        about = self.open_about()
        self.press("7")
        self.assertTrue(holds_for(lambda: self.formula() == "2", 0.5), "the main window took a click")
        self.program.wait_active(ABOUT_TITLE)  # the click brought the dialog forward
        # a tool window of the main window's takes input beside it
        self.press("sin", scientific)
        self.wait_formula("sin(2)")
        # its help opens a viewer that takes input beside it
        self.press("how to use Numora", about)
        viewer = self.program.window(HELP_TITLE)
        click(find(viewer, "page tab", "Index"))
        find(viewer, "list", "Index")
        key("Escape")
        self.wait_gone(HELP_TITLE)
        self.assertTrue(self.program.has_window(ABOUT_TITLE))
        self.press("OK", about)
        self.wait_gone(ABOUT_TITLE)
        self.press("7")
        self.wait_formula("sin(2)7")

    def test_escape_and_its_close_button_close_it(self):
        self.open_about()
        key("Escape")
        self.wait_gone(ABOUT_TITLE)
        self.open_about()
        close_button(self.program.x_window(ABOUT_TITLE))
        self.wait_gone(ABOUT_TITLE)
        self.assertTrue(self.program.running())


class MessageBox(HelpViewerCase):
    def boxes(self):
        """The program's message boxes on the screen (an alert, named by its text)."""
        return [w for w in children(self.program.app)
                if w.getRoleName() == "alert" and has_state(w, pyatspi.STATE_SHOWING)]

    def test_it_blocks_its_owner_only_and_ok_closes_it(self):
        viewer, _ = self.open_viewer()
        type_text("2")  # into the viewer, not the formula
        self.assertEqual(self.formula(), "")
        self.choose_from_menu(5)  # "button help": a message box owned by the main window
        box = wait_until(self.boxes, 5, "a message box")[0]
        self.press("7")
        self.assertTrue(holds_for(lambda: self.formula() == "", 0.5), "the main window took a click")
        click(find(viewer, "page tab", "Index"))
        find(viewer, "list", "Index")
        self.press("OK", box)
        wait_until(lambda: not self.boxes(), 5, "the box to close")
        self.press("7")
        self.wait_formula("7")


if __name__ == "__main__":
    unittest.main()
