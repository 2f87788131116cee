// The help book as every backend keeps it: the open book, whether it has a page, and every request
// on record for the driver; the backend only shows the view.
#include "platform/core/backend.h"

namespace platformcore {

namespace {

struct OpenBook {
  bool open = false;
  HelpBook book;
};

OpenBook& openBook() {
  static OpenBook b;
  return b;
}

}  // namespace

const HelpBook& helpBook() { return openBook().book; }

const HelpPage* helpPage(int number) {
  for (const HelpPage& page : openBook().book.pages)
    if (page.number == number) return &page;
  return nullptr;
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
  backendShowHelp(view, page);
  return true;
}

const HelpBook& driverHelpBook() {
  noteDriverUse();
  return openBook().book;
}
