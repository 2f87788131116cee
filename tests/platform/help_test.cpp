// Contract: the help viewer's way through the book: where each view begins, Back and Forward, and
// where a link leads.
#include <string>
#include <vector>

#include "tests/platform/contract_fixture.h"

namespace {

HelpBook threePages() {
  HelpBook book;
  book.title = "book";
  book.pages = {{7, "Seven", {"seven"}, "7"}, {3, "Three", {"three"}, "3 [on](#9)"}, {9, "Nine", {}, "9"}};
  book.usingHelp = "how";
  book.captions = {"Contents", "Index", "Filter", "Back", "Forward", "Using help"};
  return book;
}

struct Expected {
  int page;
  bool back, forward;
};

void expectAt(const Expected& e) {
  const HelpPosition at = driverHelpPosition();
  EXPECT_EQ(at.page, e.page);
  EXPECT_EQ(at.back, e.back) << "back at page " << e.page;
  EXPECT_EQ(at.forward, e.forward) << "forward at page " << e.page;
}

}  // namespace

// Each view begins where the reader expects it: the contents and a first index at the book's first
// page, an index asked for later where the reader stands, the page on using the viewer at its own.
TEST_F(PlatformContract, EachHelpViewBeginsAtItsPage) {
  openHelpBook(threePages());
  runMainWindow([](Window) {
    expectAt({kNoHelpPage, false, false});
    ASSERT_TRUE(showHelp(HelpView::Index, 0));
    expectAt({7, false, false});
    ASSERT_TRUE(showHelp(HelpView::Page, 9));
    ASSERT_TRUE(showHelp(HelpView::Index, 0));
    expectAt({9, true, false});
    ASSERT_TRUE(showHelp(HelpView::Contents, 0));
    expectAt({7, true, false});
    ASSERT_TRUE(showHelp(HelpView::UsingHelp, 0));
    expectAt({kUsingHelpPage, true, false});
    EXPECT_FALSE(showHelp(HelpView::Page, 4)) << "no such page";
    expectAt({kUsingHelpPage, true, false});
  });
  closeHelpBook();
  expectAt({kNoHelpPage, false, false});
}

// Back and Forward go through the pages shown; a page chosen after going back forgets what came
// after; the page shown chosen again adds nothing; a new book starts afresh.
TEST_F(PlatformContract, BackAndForwardFollowThePagesShown) {
  openHelpBook(threePages());
  runMainWindow([](Window) {
    ASSERT_TRUE(showHelp(HelpView::Page, 3));
    driverHelpChoosePage(9);
    driverHelpChoosePage(9);
    driverHelpChoosePage(7);
    expectAt({7, true, false});
    driverHelpStep(-1);
    expectAt({9, true, true});
    driverHelpStep(-1);
    expectAt({3, false, true});
    driverHelpStep(-1);
    expectAt({3, false, true});
    driverHelpStep(1);
    driverHelpStep(1);
    driverHelpStep(1);
    expectAt({7, true, false});
    driverHelpStep(-1);
    driverHelpStep(-1);
    driverHelpChoosePage(kUsingHelpPage);
    expectAt({kUsingHelpPage, true, false});
    driverHelpStep(-1);
    expectAt({3, false, true});
    driverHelpChoosePage(5);
    expectAt({3, false, true});  // the book has no page 5

    openHelpBook(threePages());
    expectAt({kNoHelpPage, false, false});
  });
  closeHelpBook();
}

// A link leads to the book's page it names as "#N", and nowhere else.
TEST_F(PlatformContract, AHelpLinkLeadsOnlyToAPageOfTheBook) {
  openHelpBook(threePages());
  runMainWindow([](Window) {
    ASSERT_TRUE(showHelp(HelpView::Page, 3));
    for (const std::string& link : std::vector<std::string>{"", "#", "#5", "#x", "#9x", "# 9", "#-9", "9", "page#9",
                                                             "http://example.invalid/#9", "file:#9", "//example.invalid#9",
                                                             "#99999999999999999999"}) {
      driverHelpFollowLink(link);
      EXPECT_EQ(driverHelpPosition().page, 3) << link;
    }
    driverHelpFollowLink("#9");
    expectAt({9, true, false});
  });
  closeHelpBook();
}
