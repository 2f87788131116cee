// The history file (its text: files/history_text.h) loaded into the history list and saved from
// it. Only a regular file of the user's is read (a link of the user's is followed and saved
// through); a file that is there but could not be read is not replaced at the end, and a save
// replaces the old file whole or leaves it as it was.
#pragma once

#include <string>

#include "files/user_file.h"

// Reads historyFile into the history list; a missing or unreadable file leaves it unchanged.
void loadHistory();

// Writes the history list into historyFile at the end. When it cannot be written the old file
// stays, the list goes into a new file in the user's state folder, and the user is told of both
// (refused_save.h); false then.
bool saveHistory();

// Both with an explicit file name; saveHistoryTo tells no one and leaves the reason in `why`.
// Another user's file is not read (one planted in a shared folder), nor then replaced.
void loadHistoryFrom(const std::string& fileName);
bool saveHistoryTo(const std::string& fileName, FileFailure& why);

