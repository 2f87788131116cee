// The main window's menu of program-wide commands as the user reads it: help, button help, about,
// float on top, the other language and the next start minimized, after the window's own entries.
#pragma once

#include "platform/window_system.h"

enum SystemMenuCommand {
  MenuHelpIndex = 701, MenuHelpContents = 702, MenuGeneralHelp = 703, MenuUsingHelp = 704,
  MenuButtonHelp = 705, MenuAbout = 706, MenuLanguage = 709, MenuStartMinimized = 710, MenuFloatOnTop = 711,
};

// At the start of the main window: no maximize, and the separator after the window's own entries.
// The entries follow with the language (switchLanguage).
void startSystemMenu(Window window);
// The entries anew, in their order, with the texts of the current language and settings.
void rebuildMenuEntries();
