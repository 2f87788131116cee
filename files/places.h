// Where the program's files are: the user's data and state folders, the profile, the history
// file's default, the help files and where they are looked for, the crash report and a history that
// could not be saved. Which file goes where is said here; what is read or written, by its owner.
#pragma once

#include <string>

// The user's data folder of the program: $XDG_DATA_HOME/numora when that names a folder (an
// absolute path), else ~/.local/share/numora; empty when neither names one.
std::string userDataFolder(const char* xdgDataHome, const char* home);
// The user's state folder of the program, where what a run could not keep elsewhere goes (the
// crash report, a history that could not be saved): $XDG_STATE_HOME/numora, else
// ~/.local/state/numora, else ./.local/state/numora.
std::string userStateFolder(const char* xdgStateHome, const char* home);
// The same, from this process's environment.
std::string currentStateFolder();
// The profile file of the desktop program: $XDG_CONFIG_HOME/numora/numora.ini when that is set,
// else `home`/.config/numora/numora.ini.
std::string userProfileFile(const char* xdgConfigHome, const std::string& home);

// The history file when no argument names one: in the current folder.
inline constexpr const char* kDefaultHistoryFile = "HISTORY.TXT";
// A history that could not be saved goes into a new file of the state folder:
// history-DATE-TIME.txt.
inline constexpr const char* kKeptHistoryStem = "history";
inline constexpr const char* kKeptHistoryExtension = ".txt";

// The crash report: $XDG_STATE_HOME/numora/crash-report.txt, or
// ~/.local/state/numora/crash-report.txt.
std::string crashReportPath();

inline constexpr const char* kEnglishHelpFile = "NUMRA_E.HLP";
inline constexpr const char* kGermanHelpFile = "NUMRA_G.HLP";
// Reads the help file of that name from the first folder that has it as a regular file that can be
// read, in this order: beside the program, the installed data folder beside it (../share/numora),
// the user's data folder ($XDG_DATA_HOME/numora) and the system's ($XDG_DATA_DIRS, each with
// /numora, by default /usr/local/share and /usr/share). False when none has.
[[nodiscard]] bool readHelpFile(const std::string& fileName, std::string& text);
