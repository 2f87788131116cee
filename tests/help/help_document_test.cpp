// The help files: what the reader makes of good and of damaged text, and the two files we ship.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "files/help_document.h"
#include "resources/help_panels.h"
#include "tests/whole_file.h"

namespace {

const char* const kGood =
    "A note for the people who edit this file.\n"
    "# 1 General help\n"
    "Keywords: calculator, formula\n"
    "\n"
    "The calculator. See [the variables](#22).\n"
    "## Not a panel\n"
    "# 22 The variables\r\n"
    "V, W, X and Y. Back to [general help](#1) or [a page that is not here](#99).\n";

}  // namespace

TEST(HelpDocument, PanelsWithTheirKeywordsTextAndLinks) {
  const HelpDocument d = parseHelpDocument(kGood);
  ASSERT_EQ(d.panels.size(), 2u);
  EXPECT_EQ(d.panels[0].number, 1);
  EXPECT_EQ(d.panels[0].title, "General help");
  EXPECT_EQ(d.panels[0].keywords, (std::vector<std::string>{"calculator", "formula"}));
  EXPECT_EQ(d.panels[0].body, "The calculator. See [the variables](#22).\n## Not a panel\n");
  EXPECT_EQ(d.panels[1].title, "The variables") << "a CR before the line feed is no part of it";
  EXPECT_TRUE(d.panels[1].keywords.empty());
  EXPECT_EQ(helpPanelLinks(d.panels[0]), std::vector<int>{22});
  EXPECT_EQ(helpPanelLinks(d.panels[1]), (std::vector<int>{1, 99}));
  EXPECT_EQ(findHelpPanel(d, 22), &d.panels[1]);
  EXPECT_EQ(findHelpPanel(d, 3), nullptr);
}

TEST(HelpDocument, DamagedTextGivesWhatCanBeRead) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t panels;
  };
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(i * 37);
  std::string huge = "# 1 Big\n";
  while (huge.size() < (10u << 20)) huge += "# 2 twice\nline of text with [a link](#1)\n";
  const Case cases[] = {
      {"empty", "", 0},
      {"binary", binary, 0},
      {"heading without a number", "# Title\ntext\n# 4 Four\nfour\n", 1},
      {"number twice: the first stays", "# 4 First\none\n# 4 Second\ntwo\n", 1},
      {"number too long", "# 12345678901234567890 Big\ntext\n", 0},
      {"cut short", std::string(kGood).substr(0, 60), 1},
      {"10 MB of one heading again and again", huge, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HelpDocument d = parseHelpDocument(c.text);
    EXPECT_EQ(d.panels.size(), c.panels);
  }
  EXPECT_EQ(parseHelpDocument("# 4 First\none\n# 4 Second\ntwo\n").panels[0].body, "one\n");
}

TEST(HelpIndex, CaseVariantsAreOneAndLonePunctuationIsLeftOut) {
  const HelpDocument d = parseHelpDocument(
      "# 10 Formats\nKeywords: ASCII, format, \", **, =\n\ntext\n"
      "# 36 Bases\nKeywords: Ascii, ASCII, hex, \xC3\x9C" "berblick, \xC3\xBC" "berblick, \xE2\x86\x90, \xE2\x86\x90" "del, ** (power)\n\ntext\n");
  struct Line {
    const char* text;
    int panel;
  };
  const Line expected[] = {
      {"ASCII \xE2\x80\x93 Formats", 10}, {"format", 10},
      {"ASCII \xE2\x80\x93 Bases", 36},   {"hex", 36},
      {"\xC3\x9C" "berblick", 36},        {"\xE2\x86\x90" "del", 36}, {"** (power)", 36},
  };
  const std::vector<HelpIndexEntry> index = helpIndex(d);
  ASSERT_EQ(index.size(), std::size(expected));
  for (std::size_t i = 0; i < index.size(); ++i) {
    EXPECT_EQ(index[i].text, expected[i].text) << i;
    EXPECT_EQ(index[i].panel, expected[i].panel) << i;
  }
}

// Every panel of the program's panel list is in both files, with a title and a text, every link of
// a panel leads to a panel that is there, and every panel that the button-help and F1 tables give a
// control is on that list.
TEST(HelpDocument, ShippedFilesHaveEveryPanelAndNoDeadLink) {
  const std::set<int> listed(std::begin(kHelpPanels), std::end(kHelpPanels));
  for (const PanelControls& p : kButtonPanels) EXPECT_EQ(listed.count(p.panel), 1u) << p.panel;
  for (const F1Window& window : kF1Table) {
    EXPECT_EQ(listed.count(window.panel), 1u) << window.panel;
    for (std::size_t i = 0; i < window.count; ++i) EXPECT_EQ(listed.count(window.entries[i].panel), 1u);
  }
  for (const char* name : {"NUMRA_E.HLP", "NUMRA_G.HLP"}) {
    SCOPED_TRACE(name);
    const HelpDocument d = parseHelpDocument(wholeFile(std::string(NUMORA_HELP_FOLDER) + "/" + name));
    for (int number : kHelpPanels) {
      SCOPED_TRACE(number);
      const HelpPanel* panel = findHelpPanel(d, number);
      ASSERT_NE(panel, nullptr);
      EXPECT_FALSE(panel->title.empty());
      EXPECT_GT(panel->body.size(), 40u) << "a panel explains something";
      EXPECT_FALSE(panel->keywords.empty()) << "the index lists it";
    }
    for (const HelpPanel& panel : d.panels)
      for (int link : helpPanelLinks(panel)) EXPECT_NE(findHelpPanel(d, link), nullptr) << panel.number << " -> " << link;
  }
}

// The colour entries of the window menu and the colour file have a panel of their own, which the
// panel on the window menu and the command line leads to, and the index loses none of the files'
// keywords: every one of them names something.
TEST(HelpDocument, ShippedFilesExplainTheColoursAndIndexEveryKeyword) {
  for (const char* name : {"NUMRA_E.HLP", "NUMRA_G.HLP"}) {
    SCOPED_TRACE(name);
    const HelpDocument d = parseHelpDocument(wholeFile(std::string(NUMORA_HELP_FOLDER) + "/" + name));
    const HelpPanel* colours = findHelpPanel(d, PanelColours);
    ASSERT_NE(colours, nullptr);
    EXPECT_NE(colours->body.find("color:"), std::string::npos);
    const std::vector<int> links = helpPanelLinks(*findHelpPanel(d, PanelGeneralHelp));
    EXPECT_GE(std::count(links.begin(), links.end(), PanelColours), 2) << "from the menu and from the arguments";
    std::set<std::pair<std::string, int>> keywords;  // as the index counts them: case aside
    for (const HelpPanel& panel : d.panels)
      for (const std::string& keyword : panel.keywords) {
        std::string key;
        for (char c : keyword) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        keywords.insert({key, panel.number});
      }
    EXPECT_EQ(helpIndex(d).size(), keywords.size()) << "a keyword of punctuation alone is left out of the index";
  }
}
