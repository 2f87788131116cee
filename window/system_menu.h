// The main window's menu of program-wide commands: help, button help, about, float on top, the
// other language and the next start minimized.
#pragma once

#include "platform/window_system.h"

enum SystemMenuCommand {
  MenuHelpIndex = 701, MenuHelpContents = 702, MenuGeneralHelp = 703, MenuUsingHelp = 704,
  MenuButtonHelp = 705, MenuAbout = 706, MenuLanguage = 709, MenuStartMinimized = 710, MenuFloatOnTop = 711,
};

// At the start of the main window: no maximize, the separator, the entries.
void startSystemMenu(Window window);
// The entries in their order, with the texts of the current language and settings.
void buildSystemMenu();
void clearSystemMenu();
// A command of the menu carried out; false for any other id. The command goes on to the main
// window's own handling afterwards (button help explains it).
bool handleSystemMenuCommand(int id);
// The help, the toolkit's texts and the menu in the language now in force.
void languageChanged();
