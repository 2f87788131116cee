// The fuzz target of the help file's reader: arbitrary bytes as the file, read into its panels,
// their index and their links. It checks what the help viewer relies on: each panel number comes
// once, a title is one line, a keyword is trimmed and holds no comma, a body ends in a line feed
// and holds no line within that would start a panel, every index line leads to a panel of the
// file, and every link is a panel number as a heading writes it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "files/help_document.h"

namespace {

void require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", invariant);
  std::abort();
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The start of a line that the reader takes for a heading: "# ", one to six digits, then a space
// or the line's end.
bool startsPanel(const std::string& line) {
  if (line.size() < 3 || line[0] != '#' || line[1] != ' ') return false;
  std::size_t end = 2;
  while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
  return end > 2 && end - 2 <= 6 && (end == line.size() || line[end] == ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const HelpDocument document = parseHelpDocument(text);
  std::set<int> numbers;
  for (const HelpPanel& panel : document.panels) {
    require(panel.number >= 0 && panel.number <= 999999, "a panel number has at most six digits");
    require(numbers.insert(panel.number).second, "each panel number comes once");
    require(findHelpPanel(document, panel.number) == &panel, "a panel is found by its number");
    require(panel.title.find('\n') == std::string::npos, "a title is one line");
    for (const std::string& keyword : panel.keywords) {
      require(!keyword.empty() && !isSpace(keyword.front()) && !isSpace(keyword.back()), "a keyword is trimmed");
      require(keyword.find_first_of(",\n") == std::string::npos, "a keyword holds no comma and no line end");
    }
    require(!panel.body.empty() && panel.body.back() == '\n', "a body ends in a line feed");
    // (not the first and the last line: the body's trimming may make a heading of " # 3" or "# 3\f",
    // which the file's text only shows)
    const std::size_t lastLine = panel.body.rfind('\n', panel.body.size() - 2);
    for (std::size_t from = panel.body.find('\n') + 1; lastLine != std::string::npos && from <= lastLine;) {
      const std::size_t end = panel.body.find('\n', from);
      require(!startsPanel(panel.body.substr(from, end - from)), "a body holds no heading of a panel");
      from = end + 1;
    }
    for (int link : helpPanelLinks(panel)) require(link >= 0 && link <= 999999, "a link is a panel number");
  }
  for (const HelpIndexEntry& entry : helpIndex(document)) {
    require(!entry.text.empty(), "an index line has a text");
    require(numbers.count(entry.panel) == 1, "an index line leads to a panel of the file");
  }
  return 0;
}
