// The fuzz target of the history file's reader: arbitrary bytes as the file. It checks what the
// history list relies on: every entry fits the formula field and holds no line end, and what the
// program saves for the entries it read reads back as the named formulas and the last twenty
// others, and is saved again unchanged.
//
// Input: byte 0 bit 0 chooses German (the header of the saved file), the rest is the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/history_text.h"
#include "window/history.h"

namespace {

void require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", invariant);
  std::abort();
}

bool isComment(const std::string& entry) { return !entry.empty() && entry[0] == '['; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool german = (data[0] & 1) != 0;
  const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> entries = historyEntriesOf(content);
  for (const std::string& entry : entries) {
    require(entry.size() <= 7499, "an entry fits the formula field");
    require(entry.find_first_of("\r\n") == std::string::npos, "an entry holds no line end");
  }
  resetHistory();
  for (const std::string& entry : entries) addHistoryEntry(entry);
  require(history.entries == entries, "the list holds what was read");

  std::vector<std::string> kept;
  std::size_t formulas = 0;
  for (const std::string& entry : entries) {
    if (isComment(entry)) kept.push_back(entry);
    else if (!entry.empty()) ++formulas;
  }
  std::size_t skip = formulas > 20 ? formulas - 20 : 0;
  for (const std::string& entry : entries) {
    if (entry.empty() || isComment(entry)) continue;
    if (skip > 0) --skip;
    else kept.push_back(entry);
  }
  const std::string saved = historyFileText(entries, german);
  require(historyEntriesOf(saved) == kept, "the saved file reads back as the named formulas and the last twenty");
  require(historyFileText(kept, german) == saved, "a second save changes nothing");
  resetHistory();
  return 0;
}
