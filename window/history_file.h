// The history file: a header line, every named formula, then the last twenty other formulas,
// in code page 850 with CR LF line ends. Written to a temporary file beside it and renamed over
// it, so that a failed save leaves the previous file as it was.
#pragma once

#include <string>

// Reads historyFile into the history list; a missing or unreadable file leaves it unchanged.
void loadHistory();

// Writes the history list into historyFile; false when it could not be written (silently: the
// old file stays).
bool saveHistory();

// Both with an explicit file name.
void loadHistoryFrom(const std::string& fileName);
bool saveHistoryTo(const std::string& fileName);
