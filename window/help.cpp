// The help of the current language.
#include "window/help.h"

#include <string>
#include <utility>

#include "engine/engine_state.h"
#include "files/places.h"
#include "resources/help_panels.h"
#include "window/main_window_state.h"

namespace {

// The help file was read; without it every request does nothing.
bool helpAvailable = false;
// Its book is open in the help viewer from the first request on; until then its text waits here.
bool bookOpen = false;
// Filled by createHelp and emptied by openBookOnce once the viewer has the book, so the raw text
// and the book are not both kept for the whole run.
std::string helpText;

// UTF-8 in both languages. A literal is split after an escape wherever the next letter could be a
// hex digit: in "\xBC" "ber" the b would otherwise be read as part of the escape.
constexpr MessagePair kUsingHelp = {
    "# Using help\n\n"
    "The list on the left holds the **contents**: every page of the help in a sensible order. Click a "
    "title to read its page. The **index** lists the keywords of all pages; type into the filter field "
    "above it to keep only the keywords that contain what you typed, then click one.\n\n"
    "Underlined words in a page lead to another page. **Back** and **Forward** go through the pages "
    "you have read.\n\n"
    "In the calculator, **F1** shows the help of the control you are in, and the **help** button "
    "followed by any button shows what that button does.\n",
    "# Benutzung der Hilfe\n\n"
    "Die Liste links ist das **Inhaltsverzeichnis**: alle Seiten der Hilfe in einer sinnvollen "
    "Reihenfolge. Ein Klick auf einen Titel zeigt seine Seite. Der **Index** listet die Stichw\xC3\xB6rter "
    "aller Seiten; was Sie in das Filterfeld dar\xC3\xBC" "ber tippen, l\xC3\xA4sst nur die Stichw\xC3\xB6rter "
    "stehen, die es enthalten. Dann klicken Sie eines an.\n\n"
    "Unterstrichene W\xC3\xB6rter f\xC3\xBChren zu einer anderen Seite. **Zur\xC3\xBC" "ck** und **Vor** "
    "gehen durch die gelesenen Seiten.\n\n"
    "Im Rechner zeigt **F1** die Hilfe des Elements, in dem Sie gerade sind, und der Knopf **help** "
    "gefolgt von einem beliebigen Knopf zeigt, was dieser Knopf tut.\n"};

// The viewer's own captions (UTF-8).
struct CaptionWords {
  MessagePair contents, index, filter, back, forward, usingHelp;
};
constexpr CaptionWords kCaptionWords = {.contents = {"Contents", "Inhalt"},
                                        .index = {"Index", "Index"},
                                        .filter = {"Filter", "Filter"},
                                        .back = {"Back", "Zur\xC3\xBC" "ck"},
                                        .forward = {"Forward", "Vor"},
                                        .usingHelp = {"Using help", "Benutzung der Hilfe"}};

// Runs only while the book is being made, so the captions stay as chosen until destroyHelp closes
// the book and a later request makes a new one.
HelpCaptions captions() {
  const CaptionWords& w = kCaptionWords;
  return {.contents = chooseText(w.contents), .index = chooseText(w.index), .filter = chooseText(w.filter),
          .back = chooseText(w.back), .forward = chooseText(w.forward), .usingHelp = chooseText(w.usingHelp)};
}

void failedToDisplay() { messageBox(kNoWindow, "Failed to display help panel.", MessageBoxStyle::OkError); }

// The book is made from the text read at start when it is first asked for: parsing and indexing
// the file cost more than the rest of the main window's start.
void openBookOnce() {
  if (bookOpen) return;
  HelpBook book;
  book.title = chooseText("documentation Numora ", "Dokumentation Numora ") + std::string(kVersion);
  const HelpDocument document = parseHelpDocument(helpText);
  // The keyword list stays empty here; the loop over the index below fills it.
  for (const HelpPanel& panel : document.panels) book.pages.push_back({panel.number, panel.title, {}, panel.body});
  // the viewer lists each page's keywords: those of the cleaned index
  for (const HelpIndexEntry& entry : helpIndex(document))
    for (HelpPage& page : book.pages)
      if (page.number == entry.panel) page.keywords.push_back(entry.text);
  book.usingHelp = chooseText(kUsingHelp);
  book.captions = captions();
  // The book must be complete before this call, as nothing is added to it afterwards. Setting
  // bookOpen then keeps later requests from parsing again, and tells destroyHelp that there is a
  // book to close.
  openHelpBook(book);
  bookOpen = true;
  helpText = std::string();
}

// Every public show function ends here: no help file means silence, the first request makes the
// book, and only a view that the viewer cannot show brings up the message.
void request(HelpView view, int panel) {
  if (!helpAvailable) return;
  openBookOnce();
  if (!showHelp(view, panel)) failedToDisplay();
}

}  // namespace

void createHelp() {
  // Starting from nothing lets this be called again, for instance after a change of language: an
  // open book is closed, and if the new file cannot be read the old text is gone too and requests
  // stay silent.
  destroyHelp();
  const std::string fileName = chooseText(kEnglishHelpFile, kGermanHelpFile);
  std::string text;
  if (!readHelpFile(fileName, text)) {
    messageBox(kNoWindow, "Failed to load help manager.", MessageBoxStyle::OkError);
    return;
  }
  helpText = std::move(text);
  helpAvailable = true;
}

void destroyHelp() {
  // The viewer is told to close only a book that was opened; when no request came, there is only
  // the text to drop.
  if (bookOpen) closeHelpBook();
  helpAvailable = bookOpen = false;
  helpText = std::string();
}

void showHelpPanel(HelpPanelNumber panel) { request(HelpView::Page, panel); }
// The contents, the index and the help on using help are no pages of the file, so they pass 0 in
// place of a panel number.
void showHelpContents() { request(HelpView::Contents, 0); }
void showHelpIndex() { request(HelpView::Index, 0); }
void showUsingHelp() { request(HelpView::UsingHelp, 0); }

void showHelpForControl(int dialogId, int controlId) {
  for (const F1Window& window : kF1Table) {
    if (window.dialog != dialogId) continue;
    // The window's own panel stands unless an entry names the control. The search runs through all
    // entries, so the last of several for one control wins. A dialog without a row in the table
    // shows nothing.
    HelpPanelNumber panel = window.panel;
    for (std::size_t i = 0; i < window.count; ++i)
      if (window.entries[i].control == controlId) panel = window.entries[i].panel;
    showHelpPanel(panel);
    return;
  }
}
