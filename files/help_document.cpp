// Reading a help file into its panels.
#include "files/help_document.h"

#include <cctype>
#include <cstddef>
#include <map>
#include <set>

namespace {

constexpr const char* kKeywordsLabel = "Keywords:";
// Panel numbers are small; more digits than this are no panel number.
constexpr std::size_t kMostDigits = 6;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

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
  if (end - 2 > kMostDigits || (end < line.size() && line[end] != ' ')) return false;
  number = std::stoi(line.substr(2, end - 2));
  title = trimmed(line.substr(end));
  return true;
}

std::vector<std::string> keywordsOf(const std::string& list) {
  std::vector<std::string> keywords;
  std::size_t from = 0;
  while (from <= list.size()) {
    std::size_t comma = list.find(',', from);
    if (comma == std::string::npos) comma = list.size();
    const std::string keyword = trimmed(list.substr(from, comma - from));
    if (!keyword.empty()) keywords.push_back(keyword);
    from = comma + 1;
  }
  return keywords;
}

// The UTF-8 text as its code points; a byte that starts no sequence stands for itself.
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
    std::size_t k = 1;
    for (; k < length && i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80; ++k)
      point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(k == length ? point : byte);
    i += k;
  }
  return points;
}

// Letters as the help files write them: Latin with its accents (not × and ÷), Greek and beyond;
// arrows and other symbols are none.
bool isLetterOrDigit(char32_t c) {
  if (c < 0x80) return std::isalnum(static_cast<int>(c)) != 0;
  if (c == 0xD7 || c == 0xF7) return false;
  return (c >= 0xC0 && c <= 0x24F) || (c >= 0x370 && c < 0x2000);
}

// The keyword as compared: upper and lower case alike (ASCII and Latin-1 letters).
std::u32string folded(const std::string& keyword) {
  std::u32string key;
  for (char32_t c : codePoints(keyword)) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) c += 0x20;
    key += c;
  }
  return key;
}

bool namesSomething(const std::string& keyword) {
  for (char32_t c : codePoints(keyword))
    if (isLetterOrDigit(c)) return true;
  return false;
}

}  // namespace

HelpDocument parseHelpDocument(const std::string& text) {
  HelpDocument document;
  std::set<int> numbers;  // a file of nothing but headings must not take quadratic time
  HelpPanel* current = nullptr;
  bool skipping = false;      // inside a panel whose number came before
  bool keywordsNext = false;  // the line after a heading may hold the keywords
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int number = 0;
    std::string title;
    if (isPanelHeading(line, number, title)) {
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
    keywordsNext = false;
    current->body += line;
    current->body += '\n';
  }
  for (HelpPanel& panel : document.panels) panel.body = trimmed(panel.body) + "\n";
  return document;
}

const HelpPanel* findHelpPanel(const HelpDocument& document, int number) {
  for (const HelpPanel& panel : document.panels)
    if (panel.number == number) return &panel;
  return nullptr;
}

std::vector<HelpIndexEntry> helpIndex(const HelpDocument& document) {
  struct Keyword {
    std::string spelling;     // as the file first writes it
    std::vector<int> panels;  // once each, in the file's order
  };
  std::map<std::u32string, Keyword> keywords;
  std::vector<std::pair<const Keyword*, int>> order;  // each (keyword, panel) as it first comes
  for (const HelpPanel& panel : document.panels)
    for (const std::string& word : panel.keywords) {
      if (!namesSomething(word)) continue;
      Keyword& keyword = keywords[folded(word)];
      if (keyword.spelling.empty()) keyword.spelling = word;
      bool known = false;
      for (int number : keyword.panels) known = known || number == panel.number;
      if (known) continue;
      keyword.panels.push_back(panel.number);
      order.emplace_back(&keyword, panel.number);
    }
  std::vector<HelpIndexEntry> index;
  for (const auto& [keyword, number] : order) {
    std::string text = keyword->spelling;
    if (keyword->panels.size() > 1) text += " \xE2\x80\x93 " + findHelpPanel(document, number)->title;
    index.push_back({text, number});
  }
  return index;
}

std::vector<int> helpPanelLinks(const HelpPanel& panel) {
  std::vector<int> links;
  const std::string& body = panel.body;
  for (std::size_t at = body.find("](#"); at != std::string::npos; at = body.find("](#", at + 3)) {
    std::size_t digits = at + 3, end = digits;
    while (end < body.size() && isDigit(body[end]) && end - digits <= kMostDigits) ++end;
    if (end > digits && end < body.size() && body[end] == ')' && end - digits <= kMostDigits)
      links.push_back(std::stoi(body.substr(digits, end - digits)));
  }
  return links;
}
