// The help viewer as a reader sees it: a title or keyword wider than the list at the viewer's start
// size is wrapped, not cut off; a page shows its own text and nothing that it names.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "qt_fixture.h"

namespace {
const HelpCaptions kCaptions = {"Contents", "Index", "Filter", "Back", "Forward", "Using help"};
}  // namespace

TEST_F(QtBackend, TheViewersListsShowWholeTitlesAndKeywords) {
  HelpBook book;
  book.title = "documentation";
  book.captions = kCaptions;
  book.pages = {
      {1, "General help", {"help"}, "One."},
      {24, "Z, the clipboard variable; autoclip and clipvar, and what they do together with the history",
       {"clipboard \xE2\x80\x93 Z, the clipboard variable; autoclip and clipvar, and what they do"}, "Two."},
      {42, "The other functions: abs, int, frac, sqr, sqrt, fac", {"sqrt"}, "Three."},
  };
  openHelpBook(book);
  run([](Window w) {
    for (HelpView view : {HelpView::Contents, HelpView::Index}) {
      const char* list = view == HelpView::Contents ? "Contents" : "Index";
      SCOPED_TRACE(list);
      ASSERT_TRUE(showHelp(view, 0));
      qtProcessEvents(50);
      const std::vector<ShownListLine> lines = qtHelpViewerList(list);
      ASSERT_EQ(lines.size(), 3u);
      for (const ShownListLine& line : lines) EXPECT_TRUE(line.whole) << line.text;
    }
    dismissDialog(w, 0);
  });
  closeHelpBook();
}

// A help file is text from outside the program: what its pages name is never read. An image on an
// endless device would fill the memory, one on a pipe without a writer would block the window for
// good (the suite's timeout catches that); a link goes to a page of the book or nowhere.
TEST_F(QtBackend, TheViewerReadsNothingAPageNames) {
  char folder[] = "/tmp/numora-help-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string pipe = std::string(folder) + "/pipe";
  const std::string other = std::string(folder) + "/other.md";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  { std::ofstream(other) << "# 3 Taken from elsewhere\n"; }

  HelpBook book;
  book.title = "documentation";
  book.captions = kCaptions;
  book.pages = {
      {1, "General help", {},
       "Before. ![a pipe](" + pipe + ") ![endless](/dev/zero) ![file url](file://" + pipe +
           ") After. <img src=\"" + pipe + "\">"},
      {3, "Percent", {}, "Three."},
  };
  openHelpBook(book);
  run([&](Window w) {
    ASSERT_TRUE(showHelp(HelpView::Page, 1));
    qtProcessEvents(50);
    std::string shown = qtHelpViewerPage();
    EXPECT_NE(shown.find("Before."), std::string::npos) << shown;
    EXPECT_NE(shown.find("After."), std::string::npos) << shown;
    for (const std::string& target : std::vector<std::string>{pipe, "file://" + pipe, other, "file://" + other, "http://example.invalid/#3",
                                                                 "http://example.invalid#3", "file:#3", "//example.invalid#3", "#99", "#x"}) {
      SCOPED_TRACE(target);
      qtHelpViewerFollowLink(target);
      qtProcessEvents(20);
      shown = qtHelpViewerPage();
      EXPECT_NE(shown.find("General help"), std::string::npos) << shown;
      EXPECT_EQ(shown.find("elsewhere"), std::string::npos) << shown;
    }
    qtHelpViewerFollowLink("#3");
    qtProcessEvents(20);
    EXPECT_NE(qtHelpViewerPage().find("Three."), std::string::npos) << "a link to a page of the book is followed";
    dismissDialog(w, 0);
  });
  closeHelpBook();
  std::filesystem::remove_all(folder);
}

// The viewer's buttons and links go through the pages as the core keeps them, and show each page.
TEST_F(QtBackend, TheViewersButtonsFollowThePagesShown) {
  HelpBook book;
  book.title = "documentation";
  book.captions = kCaptions;
  book.pages = {{1, "General help", {}, "One. [three](#3)"}, {3, "Percent", {}, "Three."}};
  book.usingHelp = "How to read.";
  openHelpBook(book);
  run([](Window w) {
    ASSERT_TRUE(showHelp(HelpView::Page, 1));
    qtProcessEvents(20);
    EXPECT_FALSE(qtHelpViewerPress("Back")) << "nothing before the first page";
    qtHelpViewerFollowLink("#3");
    EXPECT_NE(qtHelpViewerPage().find("Three."), std::string::npos);
    ASSERT_TRUE(qtHelpViewerPress("Back"));
    EXPECT_NE(qtHelpViewerPage().find("One."), std::string::npos);
    EXPECT_EQ(driverHelpPosition().page, 1);
    ASSERT_TRUE(qtHelpViewerPress("Using help"));
    EXPECT_NE(qtHelpViewerPage().find("How to read."), std::string::npos);
    EXPECT_FALSE(qtHelpViewerPress("Forward")) << "the page chosen forgot page 3";
    ASSERT_TRUE(qtHelpViewerPress("Back"));
    ASSERT_TRUE(qtHelpViewerPress("Forward"));
    EXPECT_EQ(driverHelpPosition().page, kUsingHelpPage);
    dismissDialog(w, 0);
  });
  closeHelpBook();
}
