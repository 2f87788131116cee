// The help of the current language: its file found and read, opened in the help viewer, and the
// requests of the program (a panel, the contents, the index, help on using help, F1).
#pragma once

#include <string>
#include <vector>

#include "platform/window_system.h"
#include "window/help_document.h"

inline constexpr const char* kEnglishHelpFile = "NUMRA_E.HLP";
inline constexpr const char* kGermanHelpFile = "NUMRA_G.HLP";

// Where a help file is looked for, in this order: beside the program, the installed data folder
// beside it (../share/numora), the user's data folder ($XDG_DATA_HOME/numora) and the system's
// ($XDG_DATA_DIRS, each with /numora).
std::vector<std::string> helpFileCandidates(const std::string& fileName);

// Opens the help of the current language; "Failed to load help manager." when its file is missing
// or unreadable, after which every request does nothing.
void createHelp();
void destroyHelp();

// "Failed to display help panel." for a panel the file lacks.
void showHelpPanel(int panel);
void showHelpContents();
void showHelpIndex();
void showUsingHelp();
// F1 in a window: the panel its help table gives the control, else the window's own panel.
void showHelpForControl(int dialogId, int controlId);
