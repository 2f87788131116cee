// The main window's menu.
#include "window/system_menu.h"

#include "engine/engine_state.h"
#include "resources/help_panels.h"
#include "window/about_dialog.h"
#include "window/help.h"
#include "window/main_window.h"
#include "window/main_window_state.h"
#include "window/shortcut_tips.h"

namespace {

struct Entry {
  int command;
  const char* english;
  const char* german;
  // the entries that name the state a choice switches to: their texts while the setting is on
  bool (*isOn)();
  const char* englishOn;
  const char* germanOn;
};

bool floatOnTop() { return mainState.floatOnTop; }
bool startMinimized() { return mainState.startMinimized; }

constexpr Entry kEntries[] = {
    {MenuHelpIndex, "Help index", "Hilfeindex", nullptr, nullptr, nullptr},
    {MenuHelpContents, "Help contents", "Hilfe Inhalt", nullptr, nullptr, nullptr},
    {MenuGeneralHelp, "general help", "allgemeine Hilfe", nullptr, nullptr, nullptr},
    {MenuUsingHelp, "using help", "Hilfe f\x81r Hilfetext", nullptr, nullptr, nullptr},
    {MenuButtonHelp, "button help", "Hilfe f\x81r Tasten", nullptr, nullptr, nullptr},
    {MenuAbout, "About", "Produktinfo", nullptr, nullptr, nullptr},
    {MenuFloatOnTop, "float on top", "Fenster immer oben", floatOnTop, "no float on top", "Fenster nicht immer oben"},
    {MenuLanguage, "german language", "english language", nullptr, nullptr, nullptr},
    {MenuStartMinimized, "start minimized", "Start in Symbolgr\x94\xE1" "e", startMinimized, "start maximized",
     "Start in Normalgr\x94\xE1" "e"},
};

const char* const kButtonHelpEnglish = "Please press the Numora 'help' button and then the button you want to get explained";
const char* const kButtonHelpGerman =
    "Dr\x81" "cken Sie bitte den Numora 'help' Knopf und anschlie\xE1" "end den fraglichen Mausknopf.";
const char* const kStartMinimizedEnglish =
    "Next time, Numora starts minimized. Use the tasklist/taskbar to maximize.\r\nIf you enter the formula\r\n"
    "[default] Z\r\npress AC and turn autoclip on, you can use Numora in the background.";
const char* const kStartMinimizedGerman =
    "Beim n\x84" "chsten Start erscheint Numora nur in Symbolgr\x94\xE1" "e. Benutzen Sie die Fensterliste "
    "(Taskleiste), um ihn sichtbar zu machen. Wenn Sie die Formel \r\n[default] Z\r\neingeben, AC dr\x81" "cken und "
    "Autoclip einschalten, k\x94nnen Sie Numora im Hintergrund verwenden.";

void rebuild() {
  clearSystemMenu();
  buildSystemMenu();
}

}  // namespace

void startSystemMenu(Window window) {
  removeMaximize(window);
  appendMenuEntry(window, MenuEntry{});  // the separator after the window's own entries
  buildSystemMenu();
}

void buildSystemMenu() {
  for (const Entry& e : kEntries) {
    const bool on = e.isOn && e.isOn();
    appendMenuEntry(mainState.mainWindow, {e.command, chooseText(on ? e.englishOn : e.english, on ? e.germanOn : e.german)});
  }
}

void clearSystemMenu() {
  for (const Entry& e : kEntries) removeMenuEntry(mainState.mainWindow, e.command);
}

void languageChanged() {
  setToolkitLanguage(engine.language == German);
  createHelp();
  setMainTitle();
  rebuild();
  showAllShortcutTips();
}

bool handleSystemMenuCommand(int id) {
  const Window main = mainState.mainWindow;
  switch (id) {
    case MenuHelpIndex: showHelpIndex(); return true;
    case MenuHelpContents: showHelpContents(); return true;
    case MenuGeneralHelp: showHelpPanel(PanelGeneralHelp); return true;
    case MenuUsingHelp: showUsingHelp(); return true;
    case MenuButtonHelp:
      messageBox(main, chooseText(kButtonHelpEnglish, kButtonHelpGerman), MessageBoxStyle::Ok);
      return true;
    case MenuAbout:
      showAboutDialog();
      setMainTitle();
      return true;
    case MenuLanguage:
      engine.language = engine.language == German ? English : German;
      languageChanged();
      return true;
    case MenuStartMinimized:
      mainState.startMinimized = !mainState.startMinimized;
      if (mainState.startMinimized)
        messageBox(main, chooseText(kStartMinimizedEnglish, kStartMinimizedGerman), MessageBoxStyle::Ok);
      rebuild();
      return true;
    case MenuFloatOnTop:
      mainState.floatOnTop = !mainState.floatOnTop;
      keepOnTop(main, mainState.floatOnTop);  // at once; the timer keeps it so
      rebuild();
      return true;
    default:
      return false;
  }
}
