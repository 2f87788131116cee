// The help files: plain text, one panel after another. A line "# N Title" starts panel N; an
// optional "Keywords: a, b" line after it gives its index entries; the rest up to the next panel is
// its text in Markdown, where "[text](#N)" links to panel N. Lines before the first panel are a
// note for the people who edit the file. docs/help-format.md says the same at more length.
#pragma once

#include <string>
#include <vector>

struct HelpPanel {
  int number = 0;
  std::string title;                  // UTF-8, as all of the file
  std::vector<std::string> keywords;
  std::string body;                   // Markdown
};

struct HelpDocument {
  std::vector<HelpPanel> panels;      // in the file's order, which is the order of the contents
};

// Reads whatever can be read: a heading without a number is text of the panel before it, a panel
// number that came before is left out with its text, and text before the first panel is the note.
HelpDocument parseHelpDocument(const std::string& text);

const HelpPanel* findHelpPanel(const HelpDocument& document, int number);

// One line of the index: its text and the panel it leads to.
struct HelpIndexEntry {
  std::string text;
  int panel = 0;
};

// The index of the panels' keywords, in the panels' order: keywords that differ only in case are
// one, spelled as the file first writes it; one that several panels give is listed for each with
// the panel's title after it, so that no two lines read alike; a keyword without a letter or a
// digit (a lone `"` or `**`) names nothing a reader looks for and is left out.
std::vector<HelpIndexEntry> helpIndex(const HelpDocument& document);

// The panel numbers that the text of a panel links to, in their order.
std::vector<int> helpPanelLinks(const HelpPanel& panel);
