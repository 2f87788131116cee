// Reading a help file into its panels.
#include "window/help_document.h"

#include <cctype>
#include <cstddef>
#include <set>

namespace {

constexpr const char* kKeywordsLabel = "Keywords:";
// Panel numbers are small; more digits than this are no panel number.
constexpr std::size_t kMostDigits = 6;

// The cast matters for UTF-8 text: its bytes from 0x80 on may be negative as char, and
// std::isdigit is undefined for such values.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Text of nothing but white space comes back empty, since both ends meet.
std::string trimmed(const std::string& text) {
  std::size_t from = 0, to = text.size();
  while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
  while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
  return text.substr(from, to - from);
}

// "# 22 The variables": true with the number and the title.
bool isPanelHeading(const std::string& line, int& number, std::string& title) {
  if (line.size() < 3 || line[0] != '#' || line[1] != ' ' || !isDigit(line[2])) return false;
  std::size_t end = 2;
  while (end < line.size() && isDigit(line[end])) ++end;
  // At most six digits reach std::stoi, so it cannot overflow. "# 22" passes with an empty title,
  // "# 22x" does not. In "# 22 The variables" end is 4: characters 2 and 3 give 22, the rest is
  // trimmed to the title.
  if (end - 2 > kMostDigits || (end < line.size() && line[end] != ' ')) return false;
  number = std::stoi(line.substr(2, end - 2));
  title = trimmed(line.substr(end));
  return true;
}

std::vector<std::string> keywordsOf(const std::string& list) {
  std::vector<std::string> keywords;
  std::size_t from = 0;
  // The last piece has no comma and ends at the text's end, which puts from one past it and stops
  // the loop. "a, , b" gives a and b.
  while (from <= list.size()) {
    std::size_t comma = list.find(',', from);
    if (comma == std::string::npos) comma = list.size();
    const std::string keyword = trimmed(list.substr(from, comma - from));
    if (!keyword.empty()) keywords.push_back(keyword);
    from = comma + 1;
  }
  return keywords;
}

}  // namespace

HelpDocument parseHelpDocument(const std::string& text) {
  HelpDocument document;
  std::set<int> numbers;  // a file of nothing but headings must not take quadratic time
  // Points into document.panels, where a push_back may move the elements, so it is set anew after
  // each one.
  HelpPanel* current = nullptr;
  bool skipping = false;      // inside a panel whose number came before
  bool keywordsNext = false;  // the line after a heading may hold the keywords
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    // A last line without a line feed is still read.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int number = 0;
    std::string title;
    if (isPanelHeading(line, number, title)) {
      // The insertion fails for a number already seen; the lines up to the next heading are then
      // dropped, and the first panel keeps its text.
      skipping = !numbers.insert(number).second;
      current = nullptr;
      keywordsNext = !skipping;
      if (skipping) continue;
      document.panels.push_back(HelpPanel{number, title, {}, {}});
      current = &document.panels.back();
      continue;
    }
    if (skipping || !current) continue;
    if (keywordsNext && line.compare(0, std::char_traits<char>::length(kKeywordsLabel), kKeywordsLabel) == 0) {
      current->keywords = keywordsOf(line.substr(std::char_traits<char>::length(kKeywordsLabel)));
      keywordsNext = false;
      continue;
    }
    // Any other line, even a blank one, ends the chance for keywords; a later "Keywords:" line is
    // body text.
    keywordsNext = false;
    current->body += line;
    current->body += '\n';
  }
  // Blank lines around the body go, and exactly one line feed ends it; a panel without text has
  // the body "\n".
  for (HelpPanel& panel : document.panels) panel.body = trimmed(panel.body) + "\n";
  return document;
}

// The pointer leads into the document and holds only as long as its panel list is unchanged;
// nullptr when no panel has the number.
const HelpPanel* findHelpPanel(const HelpDocument& document, int number) {
  for (const HelpPanel& panel : document.panels)
    if (panel.number == number) return &panel;
  return nullptr;
}

std::vector<int> helpPanelLinks(const HelpPanel& panel) {
  std::vector<int> links;
  const std::string& body = panel.body;
  for (std::size_t at = body.find("](#"); at != std::string::npos; at = body.find("](#", at + 3)) {
    // The scan may take a seventh digit, which is how the check below notices a number that is too
    // long. "](#22)" gives 22; a link without digits or without the closing bracket is passed
    // over. A panel linked twice appears twice.
    std::size_t digits = at + 3, end = digits;
    while (end < body.size() && isDigit(body[end]) && end - digits <= kMostDigits) ++end;
    if (end > digits && end < body.size() && body[end] == ')' && end - digits <= kMostDigits)
      links.push_back(std::stoi(body.substr(digits, end - digits)));
  }
  return links;
}
