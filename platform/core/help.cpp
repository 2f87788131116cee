// The help book as every backend keeps it: the open book, the pages the viewer has shown (for Back
// and Forward), which page each view and each link leads to, and every request on record for the
// driver; the backend only shows the view and the page.
#include <cstddef>

#include "platform/core/backend.h"

namespace platformcore {

namespace {

struct OpenBook {
  bool open = false;
  HelpBook book;
  std::vector<int> history;  // the pages shown, for Back and Forward
  std::size_t at = 0;        // the page shown: history[at]
};

OpenBook& openBook() {
  static OpenBook b;
  return b;
}

// The page a view leads to: Contents and Index begin at the book's first page (the index only
// when the viewer has shown nothing yet), the others at their own page; kNoHelpPage: none.
int pageOfView(HelpView view, int page) {
  const OpenBook& b = openBook();
  const int first = b.book.pages.empty() ? kNoHelpPage : b.book.pages.front().number;
  switch (view) {
    case HelpView::Contents: return first;
    case HelpView::Index: return b.history.empty() ? first : kNoHelpPage;
    case HelpView::UsingHelp: return kUsingHelpPage;
    case HelpView::Page: return page;
  }
  return kNoHelpPage;
}

// A page shown by a request, a choice or a link: what came after the page shown so far is
// forgotten; the page shown again adds nothing.
void remember(int page) {
  OpenBook& b = openBook();
  if (!b.history.empty() && b.history[b.at] == page) return;
  if (!b.history.empty()) b.history.resize(b.at + 1);
  b.history.push_back(page);
  b.at = b.history.size() - 1;
}

}  // namespace

const HelpBook& helpBook() { return openBook().book; }

const HelpPage* helpPage(int number) {
  for (const HelpPage& page : openBook().book.pages)
    if (page.number == number) return &page;
  return nullptr;
}

HelpPosition helpPosition() {
  const OpenBook& b = openBook();
  if (b.history.empty()) return {};
  return {b.history[b.at], b.at > 0, b.at + 1 < b.history.size()};
}

void visitHelpPage(int page) {
  if (!openBook().open || (page != kUsingHelpPage && !helpPage(page))) return;
  remember(page);
  backendShowHelpPage();
}

void stepHelpHistory(int by) {
  OpenBook& b = openBook();
  const long to = static_cast<long>(b.at) + by;
  if (to < 0 || to >= static_cast<long>(b.history.size())) return;
  b.at = static_cast<std::size_t>(to);
  backendShowHelpPage();
}

// A link names a page of the book by its number and nothing else: "#N".
void followHelpLink(const std::string& link) {
  constexpr std::size_t kMostDigits = 9;  // within an int
  if (link.size() < 2 || link.size() > kMostDigits + 1 || link[0] != '#') return;
  int page = 0;
  for (std::size_t i = 1; i < link.size(); ++i) {
    if (link[i] < '0' || link[i] > '9') return;
    page = page * 10 + (link[i] - '0');
  }
  if (helpPage(page)) visitHelpPage(page);
}

}  // namespace platformcore

using namespace platformcore;

void openHelpBook(const HelpBook& book) {
  closeHelpBook();
  openBook().book = book;
  openBook().open = true;
}

void closeHelpBook() {
  backendCloseHelp();
  openBook() = OpenBook{};
}

bool showHelp(HelpView view, int page) {
  if (!openBook().open || (view == HelpView::Page && !helpPage(page))) return false;
  recorded().helpShown.push_back({openBook().book.title, view, view == HelpView::Page ? page : 0});
  const int shown = pageOfView(view, page);
  if (shown != kNoHelpPage) remember(shown);
  backendShowHelp(view, shown != kNoHelpPage);
  return true;
}

const HelpBook& driverHelpBook() {
  noteDriverUse();
  return openBook().book;
}

HelpPosition driverHelpPosition() {
  noteDriverUse();
  return helpPosition();
}

void driverHelpStep(int by) {
  noteDriverUse();
  stepHelpHistory(by);
}

void driverHelpChoosePage(int page) {
  noteDriverUse();
  visitHelpPage(page);
}

void driverHelpFollowLink(const std::string& link) {
  noteDriverUse();
  followHelpLink(link);
}
