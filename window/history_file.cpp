// Reading and writing the history file.
#include "window/history_file.h"

#include "engine/capacities.h"
#include "engine/engine_state.h"
#include "files/user_file.h"
#include "window/history.h"
#include "window/main_window_state.h"
#include "window/refused_save.h"

#include <cstdlib>

namespace {

// A line is one entry up to what the formula field holds; a longer one comes back as several.
constexpr std::size_t kEntryRoom = kFormulaLimit;

const char* header() {
  return chooseText("Ostrin last 20 formulas (History list). Do not change while Ostrin is running.",
                    "Ostrin 20 letzte Eintr\x84ge (History-Liste). Nicht \x84ndern wenn Ostrin l\x84uft.");
}

bool isComment(const std::string& entry) { return !entry.empty() && entry[0] == '['; }

// The lines of a file's text: CR LF, LF and a lone CR each end a line.
std::vector<std::string> linesOf(const std::string& content) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
      lines.push_back(line);
      line.clear();
      open = false;
    } else {
      line += c;
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

}  // namespace

std::vector<std::string> historyEntriesOf(const std::string& content) {
  const std::vector<std::string> lines = linesOf(content);
  std::vector<std::string> entries;
  for (std::size_t n = 1; n < lines.size(); ++n) {  // the header line, whatever it holds, is skipped
    const std::string& line = lines[n];
    if (line.empty()) entries.push_back(line);
    for (std::size_t at = 0; at < line.size(); at += kEntryRoom) entries.push_back(line.substr(at, kEntryRoom));
  }
  return entries;
}

std::string historyFileText(const std::vector<std::string>& entries) {
  std::string content = std::string(header()) + "\r\n";
  std::size_t formulas = 0;
  for (const std::string& entry : entries)
    if (!entry.empty() && !isComment(entry)) ++formulas;
  for (const std::string& entry : entries)
    if (isComment(entry)) content += entry + "\r\n";
  std::size_t skip = formulas > kFormulasKept ? formulas - kFormulasKept : 0;
  for (const std::string& entry : entries) {
    if (entry.empty() || isComment(entry)) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    content += entry + "\r\n";
  }
  return content;
}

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
  return replaceFile(fileName, historyFileText(history.entries), why);
}

void loadHistory() { loadHistoryFrom(mainState.historyFile); }

bool saveHistory() {
  FileFailure why;
  if (saveHistoryTo(mainState.historyFile, why)) return true;
  RefusedSave refused{.file = mainState.historyFile, .reason = failureReason(why)};
  // what the file would have held, when the list holds anything to keep
  const std::string text = historyFileText(history.entries);
  if (text.find('\n') + 1 < text.size()) {
    const std::string folder = userStateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    FileFailure keptWhy;
    if (writeFreshFile(folder, "history", ".txt", text, refused.keptIn, keptWhy)) {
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
