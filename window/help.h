// The help of the current language: its file found and read, opened in the help viewer, and the
// requests of the program (a panel, the contents, the index, help on using help, F1).
#pragma once

#include <string>
#include <vector>

#include "files/help_document.h"
#include "platform/window_system.h"
#include "resources/help_panels.h"

// Reads the help file of the current language, whose book the first request opens; "Failed to load
// help manager." when the file is missing or unreadable, after which every request does nothing.
void createHelp();
void destroyHelp();

// "Failed to display help panel." for a panel the file lacks.
void showHelpPanel(HelpPanelNumber panel);
void showHelpContents();
void showHelpIndex();
void showUsingHelp();
// F1 in a window: the panel its help table gives the control, else the window's own panel.
void showHelpForControl(int dialogId, int controlId);
