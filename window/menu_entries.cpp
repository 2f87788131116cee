// The entries of the main window's menu.
#include "window/menu_entries.h"

#include "engine/engine_state.h"
#include "window/main_window_state.h"

namespace {

// Puts the program-wide entries into the main window's menu from one table, kEntries. A rebuild
// takes them all out and appends them again, choosing each text by the language and settings of
// that moment. A setting changed elsewhere therefore shows in the menu only after another
// rebuildMenuEntries.
struct Entry {
  int command;
  MessagePair words;
  // the entries that name the state a choice switches to: their words while the setting is on
  bool (*isOn)();
  MessagePair wordsOn;
};

bool floatOnTop() { return mainState.floatOnTop; }
bool startMinimized() { return mainState.startMinimized; }

// The language entry needs no isOn: each half of its pair names the other language.
constexpr Entry kEntries[] = {
    {MenuHelpIndex, {"Help index", "Hilfeindex"}, nullptr, {}},
    {MenuHelpContents, {"Help contents", "Hilfe Inhalt"}, nullptr, {}},
    {MenuGeneralHelp, {"general help", "allgemeine Hilfe"}, nullptr, {}},
    {MenuUsingHelp, {"using help", "Hilfe f\x81r Hilfetext"}, nullptr, {}},
    {MenuButtonHelp, {"button help", "Hilfe f\x81r Tasten"}, nullptr, {}},
    {MenuAbout, {"About", "Produktinfo"}, nullptr, {}},
    {MenuFloatOnTop, {"float on top", "Fenster immer oben"}, floatOnTop, {"no float on top", "Fenster nicht immer oben"}},
    {MenuLanguage, {"german language", "english language"}, nullptr, {}},
    {MenuStartMinimized, {"start minimized", "Start in Symbolgr\x94\xE1" "e"}, startMinimized,
     {"start maximized", "Start in Normalgr\x94\xE1" "e"}},
};

}  // namespace

void startSystemMenu(Window window) {
  removeMaximize(window);
  appendMenuEntry(window, MenuEntry{});
}

void rebuildMenuEntries() {
  const Window main = mainState.mainWindow;
  for (const Entry& e : kEntries) removeMenuEntry(main, e.command);
  // The null test comes first because an entry may have no isOn. While floatOnTop is true, its
  // entry reads "no float on top".
  for (const Entry& e : kEntries)
    appendMenuEntry(main, {e.command, chooseText(e.isOn && e.isOn() ? e.wordsOn : e.words)});
}
