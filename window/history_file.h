// The history file: a header line, every named formula, then the last twenty other formulas,
// in code page 850 with CR LF line ends. Only a regular file of the user's is read (a link of
// the user's is followed and saved through); a file that is there but could not be read is not
// replaced at the end, and a save replaces the old file whole or leaves it as it was.
#pragma once

#include <string>
#include <vector>

// Reads historyFile into the history list; a missing or unreadable file leaves it unchanged.
void loadHistory();

// Writes the history list into historyFile; false when it was not written (silently: the old
// file stays).
bool saveHistory();

// Both with an explicit file name.
void loadHistoryFrom(const std::string& fileName);
bool saveHistoryTo(const std::string& fileName);

// The entries a file's text holds: every line after the first, a line longer than the formula
// field's room coming back as several entries.
std::vector<std::string> historyEntriesOf(const std::string& content);
// The text the file is given for these entries, with the header of the current language.
std::string historyFileText(const std::vector<std::string>& entries);
