// Reading and writing the history file.
#include "window/history_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/engine_state.h"
#include "window/history.h"
#include "window/main_window_state.h"

namespace {

constexpr std::size_t kPieceRoom = 498;  // a longer line comes back as several entries
constexpr std::size_t kFormulasKept = 20;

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

void loadHistoryFrom(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) return;
  const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::vector<std::string> lines = linesOf(content);
  for (std::size_t n = 1; n < lines.size(); ++n) {  // the header line, whatever it holds, is skipped
    const std::string& line = lines[n];
    if (line.empty()) {
      addHistoryEntry(line);
      continue;
    }
    for (std::size_t at = 0; at < line.size(); at += kPieceRoom) addHistoryEntry(line.substr(at, kPieceRoom));
  }
}

bool saveHistoryTo(const std::string& fileName) {
  std::string content = std::string(header()) + "\r\n";
  std::size_t formulas = 0;
  for (const std::string& entry : history.entries)
    if (!entry.empty() && !isComment(entry)) ++formulas;
  for (const std::string& entry : history.entries)
    if (isComment(entry)) content += entry + "\r\n";
  std::size_t skip = formulas > kFormulasKept ? formulas - kFormulasKept : 0;
  for (const std::string& entry : history.entries) {
    if (entry.empty() || isComment(entry)) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    content += entry + "\r\n";
  }
  const std::string temporary = fileName + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.flush();
    if (!file) {
      file.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), fileName.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

void loadHistory() { loadHistoryFrom(mainState.historyFile); }

bool saveHistory() { return saveHistoryTo(mainState.historyFile); }
