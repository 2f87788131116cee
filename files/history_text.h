// The history file's text: a header line, every named formula (one that begins with a comment),
// then the last twenty other formulas, in code page 850 with CR LF line ends.
#pragma once

#include <string>
#include <vector>

// The entries a file's text holds: every line after the first, a line longer than the formula
// field's room coming back as several entries.
std::vector<std::string> historyEntriesOf(const std::string& content);
// The text the file is given for these entries, with the header in German or in English.
std::string historyFileText(const std::vector<std::string>& entries, bool german);
