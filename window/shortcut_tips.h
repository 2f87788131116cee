// The shortcuts of the buttons as the user reads them: in each button's tool tip and in the help.
#pragma once

#include <string>

#include "platform/window_system.h"

// A chord of the shortcut tables in the current language: "Ctrl+Shift+S" is "Strg+Umschalt+S" in
// German.
std::string chordName(const char* chord);
// Every control of the dialog that has a chord shows it in its tool tip; run again after a change
// of the language.
void showShortcutTips(Window window, int dialogId);
// The same for the main window and the tool windows that are open.
void showAllShortcutTips();
