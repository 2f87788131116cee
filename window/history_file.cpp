// Reading and writing the history file.
#include "window/history_file.h"

#include "engine/engine_state.h"
#include "files/history_text.h"
#include "files/places.h"
#include "files/user_file.h"
#include "window/history.h"
#include "window/main_window_state.h"
#include "window/refused_save.h"

// Moves the history list between memory and its file at the program's start and end. Loading
// appends the file's entries to the list, and a file that was refused sets history.fileUnread,
// which makes every later saveHistoryTo fail with the stored reason before it touches the file.
// saveHistory tries the normal save first and, when that fails, puts the same text into a fresh
// file and reports both outcomes.
void loadHistoryFrom(const std::string& fileName) {
  removeLeftovers(fileName);
  std::string content;
  switch (readUserFile(fileName, content, history.unreadWhy, true)) {
    case FileRead::Missing:
      return;
    case FileRead::Refused:
      history.fileUnread = true;
      return;
    case FileRead::Read:
      break;
  }
  for (const std::string& entry : historyEntriesOf(content)) addHistoryEntry(entry);
}

bool saveHistoryTo(const std::string& fileName, FileFailure& why) {
  if (history.fileUnread) {
    why = history.unreadWhy;
    return false;
  }
  return replaceFile(fileName, historyFileText(history.entries, engine.language != English), why);
}

void loadHistory() { loadHistoryFrom(mainState.historyFile); }

bool saveHistory() {
  FileFailure why;
  if (saveHistoryTo(mainState.historyFile, why)) return true;
  RefusedSave refused{.file = mainState.historyFile, .reason = failureReason(why)};
  // what the file would have held, when the list holds anything to keep
  const std::string text = historyFileText(history.entries, engine.language != English);
  // A text that ends at its first newline counts as empty: for "x\n", 1 + 1 < 2 is false. Without
  // a newline npos + 1 wraps to 0, so non-empty text is kept.
  if (text.find('\n') + 1 < text.size()) {
    const std::string folder = currentStateFolder();
    FileFailure keptWhy;
    if (writeFreshFile(folder, kKeptHistoryStem, kKeptHistoryExtension, text, refused.keptIn, keptWhy)) {
      refused.kept = RefusedSave::Kept::InFile;
    } else {
      refused.kept = RefusedSave::Kept::Failed;
      refused.keptIn = folder;
      refused.keptReason = failureReason(keptWhy);
    }
  }
  reportRefusedSave(refused);
  return false;
}
