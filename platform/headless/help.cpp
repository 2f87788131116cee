// The headless help viewer: the open book, and every request it showed, for the tests to read.
#include "platform/headless/headless_state.h"

using namespace headless;

void openHelpBook(const HelpBook& book) {
  state().helpBook = book;
  state().helpBookOpen = true;
}

void closeHelpBook() {
  state().helpBook = HelpBook{};
  state().helpBookOpen = false;
}

bool showHelp(HelpView view, int page) {
  const State& s = state();
  if (!s.helpBookOpen) return false;
  if (view == HelpView::Page) {
    bool found = false;
    for (const HelpPage& p : s.helpBook.pages) found = found || p.number == page;
    if (!found) return false;
  }
  recorded().helpShown.push_back({s.helpBook.title, view, view == HelpView::Page ? page : 0});
  return true;
}

void driverPressF1(Window window) {
  if (isOpen(window) && isVisible(window, 0)) send(window, makeMessage(MsgHelp, focusedControl(window)));
}
