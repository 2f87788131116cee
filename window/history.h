// The history list in memory: finished formulas with their variable values, and the named
// formulas that begin with a comment.
#pragma once

#include <string>
#include <vector>

#include "files/user_file.h"

struct HistoryState {
  std::vector<std::string> entries;  // oldest first
  bool hasDefaultFormula = false;
  std::string defaultFormula;
  bool fileUnread = false;  // the history file is there but could not be read: it is not replaced
  FileFailure unreadWhy;    // why it could not be read
};

extern HistoryState history;

void resetHistory();

void addHistoryEntry(const std::string& text);

enum HistoryMode { HistoryCopy, HistoryRemove };
// The first entry, from the oldest, that contains `text`: copy replaces `text` by the entry,
// remove takes the entry out. False when there is none.
bool findHistoryEntry(std::string& text, HistoryMode mode);

// Puts an entry into the fields: its assignments into the variable fields, the rest into the
// formula field, which runs the one recalculation.
void fillFieldsFromEntry(const std::string& text);

// The history list box: the comment entries (kind 1) or the formula entries (kind 2).
void showHistoryList(int kind);
void hideHistoryList();
void takeHistoryEntry(int index);
