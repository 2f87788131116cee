// Reading and writing the history file's text.
#include "files/history_text.h"

#include "engine/capacities.h"

namespace {

// A line is one entry up to what the formula field holds; a longer one comes back as several.
constexpr std::size_t kEntryRoom = kFormulaLimit;

const char* header(bool german) {
  return german ? "Ostrin 20 letzte Eintr\x84ge (History-Liste). Nicht \x84ndern wenn Ostrin l\x84uft."
                : "Ostrin last 20 formulas (History list). Do not change while Ostrin is running.";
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

std::string historyFileText(const std::vector<std::string>& entries, bool german) {
  std::string content = std::string(header(german)) + "\r\n";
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
