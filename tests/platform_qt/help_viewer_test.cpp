// The help viewer's lists as a reader sees them: a title or keyword wider than the list at the
// viewer's start size is wrapped, not cut off.
#include <string>

#include "qt_fixture.h"

TEST_F(QtBackend, TheViewersListsShowWholeTitlesAndKeywords) {
  HelpBook book;
  book.title = "documentation";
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
