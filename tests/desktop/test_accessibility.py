"""What a screen reader meets, read through the accessibility bus: names that follow what the
controls show and the program's language, no node for a destroyed control, the menu with its
entries, the roles and labels of windows, lists and radio groups, the result and the status line
in the Tab order, and the result or the message heard while the keys stay in the formula field."""
import unittest

import pyatspi

from desktop import (DesktopCase, EventRecorder, children, click, find, find_all, focused, has_state,
                     key, text_of, type_text, wait_until)

NEWS = "object:property-change:accessible-description"
PROGRAM_ENTRIES = ["Help index", "Help contents", "general help", "using help", "button help", "About",
                   "float on top", "german language", "start minimized"]


def open_menu(app):
    """The program's open pop-up menu among its windows on the bus."""
    return wait_until(lambda: next((c for c in children(app) if c.getRoleName() == "popup menu"), None), 5,
                      "the menu on the accessibility bus")


def entries(menu):
    return [c.name for c in children(menu) if c.getRoleName() == "menu item"]


def labels(node):
    return [r.getTarget(0).name for r in node.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]


# Listening from before the first program starts to the end: a listener that comes or goes while a
# program runs makes the bus ask every program which events are wanted.
HEARD = EventRecorder(NEWS)


class ScreenReaderCase(DesktopCase):
    formula_name = "formula"

    def setUp(self):
        HEARD.clear()
        super().setUp()
        self.news = HEARD

    def formula_field(self):
        return self.control("text", self.formula_name)

    def heard(self, text, what):
        """The news `text`, told of the formula field."""
        return self.news.wait_for(lambda kind, role, name, data: name == self.formula_name and data == text, 5, what)

    def choose_from_menu(self, entry):
        self.click_into_formula()
        key("shift+F10")
        click(find(open_menu(self.program.app), "menu item", entry))


class AboutDialog(ScreenReaderCase):
    def test_german_language_button_renames_the_buttons_and_leaves_the_tree(self):
        self.choose_from_menu("About")
        about = self.program.window("About Numora")
        click(self.control("push button", "german language", about))
        wait_until(lambda: self.program.has_window("You can turn to english language in the Numora window system menu"),
                   5, "the message box")
        key("Return")
        about = self.program.window("Produktinfo Numora")
        for name in ("Bedienungsanleitung", "Inhaltsverzeichnis", "Was ist Numora ?"):
            self.control("push button", name, about)
        self.assertEqual(find_all(about, name="german language", showing_only=False), [])
        self.assertEqual(about.getRoleName(), "dialog")


class AboutDialogInGerman(ScreenReaderCase):
    args = ("deutsch",)
    formula_name = "Formel"

    def test_buttons_have_german_names_and_there_is_no_language_button(self):
        self.choose_from_menu("Produktinfo")
        about = self.program.window("Produktinfo Numora")
        names = {c.name for c in find_all(about, "push button", showing_only=False)}
        self.assertEqual(names, {"Bedienungsanleitung", "Inhaltsverzeichnis", "Was ist Numora ?", "OK"})
        self.assertEqual(find_all(about, name="german language", showing_only=False), [])


class Menu(ScreenReaderCase):
    def test_the_menu_is_a_menu_with_its_entries_while_it_is_open(self):
        self.click_into_formula()
        key("shift+F10")
        menu = open_menu(self.program.app)
        self.assertEqual([e for e in entries(menu) if e in PROGRAM_ENTRIES], PROGRAM_ENTRIES)
        key("Escape")
        wait_until(lambda: not any(c.getRoleName() == "popup menu" for c in children(self.program.app)), 5,
                   "the menu to leave the tree")

    def test_mouse_button_2_on_a_button_opens_its_menu_there_too(self):
        click(self.control("push button", "7"), button=3)
        menu = open_menu(self.program.app)
        self.assertIn("foreground colour ...", entries(menu))
        self.assertIn("start minimized", entries(menu))
        key("Escape")


class News(ScreenReaderCase):
    def test_result_and_message_are_heard_while_the_keys_stay_in_the_formula_field(self):
        self.click_into_formula()
        type_text("2+3*4")
        self.heard("14.0000", "the result told of the formula field")
        key("ctrl+a", "BackSpace")
        type_text("5/0")
        self.heard("division by zero", "the message told of the formula field")
        self.assertTrue(has_state(self.formula_field(), pyatspi.STATE_FOCUSED))
        self.assertEqual(self.formula_field().description, "division by zero")

    def test_a_tool_window_that_opens_is_heard(self):
        self.click_into_formula()
        self.press("fct")
        self.heard("scientific functions", "the opened window told of the formula field")
        self.assertEqual(self.program.window("scientific functions").getRoleName(), "dialog")


class NewsInGerman(ScreenReaderCase):
    args = ("deutsch",)
    formula_name = "Formel"

    def test_names_and_news_are_german(self):
        self.control("text", "Ergebnis")
        self.control("text", "Statuszeile")
        self.click_into_formula()
        type_text("5/0")
        self.heard("Division durch Null", "the German message")


class Reach(ScreenReaderCase):
    def test_status_line_and_result_are_read_only_tab_stops(self):
        self.click_into_formula()
        type_text("2+3*4")
        # heard after the first tick, which gives the formula field the keys once more
        self.heard("14.0000", "the result")
        key("shift+Tab")
        status = wait_until(lambda: (lambda f: f if f is not None and f.name == "status" else None)(focused(self.main)),
                            5, "the keys in the status line")
        key("shift+Tab")
        result = wait_until(lambda: (lambda f: f if f is not None and f.name == "result" else None)(focused(self.main)),
                            5, "the keys in the result field")
        self.assertEqual(text_of(result), "14.0000")
        for field in (status, result):
            self.assertTrue(has_state(field, pyatspi.STATE_READ_ONLY), field.name)

    def test_windows_lists_and_radio_groups_have_roles_and_labels(self):
        self.assertEqual(self.main.getRoleName(), "frame")
        formats = self.control("combo box", "normal (dot)")
        self.assertEqual(labels(formats), ["output format"])
        self.assertEqual(formats.description, "normal (dot)", "the entry is heard beside the label")
        self.click_into_formula()
        self.press("prg")
        prg = self.program.window("Programmers window")
        self.assertEqual(prg.getRoleName(), "dialog")
        for radio, group in (("4 (long)", "integer width"), ("1 (char)", "integer width"),
                             ("signed", "sign"), ("unsigned", "sign")):
            self.assertEqual(labels(self.control("radio button", radio, prg)), [group], radio)


if __name__ == "__main__":
    unittest.main()
