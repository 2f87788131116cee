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

// The panel numbers that the text of a panel links to, in their order.
std::vector<int> helpPanelLinks(const HelpPanel& panel);
