// The commands of the main window's menu.
#include "window/system_menu.h"

#include "engine/engine_state.h"
#include "resources/help_panels.h"
#include "window/about_dialog.h"
#include "window/help.h"
#include "window/language.h"
#include "window/main_window_state.h"
#include "window/recalculation.h"

namespace {

// Carries out a choice from the main window's menu and tells the caller by the result whether the
// id was one of its own. The help and about commands open something to read, while the others
// change the language or flip a flag in mainState. After a flip the menu is rebuilt, because the
// entry's words depend on the flag.
constexpr MessagePair kButtonHelpWords = {
    "Please press the Numora 'help' button and then the button you want to get explained",
    "Dr\x81" "cken Sie bitte den Numora 'help' Knopf und anschlie\xE1" "end den fraglichen Mausknopf."};
// Some literals are split because a hex escape takes in every hex digit after it: without the
// break, the c of "chsten" would join \x84. "k\x94nnen" needs none, as n is no hex digit.
constexpr MessagePair kStartMinimizedWords = {
    "Next time, Numora starts minimized. Use the tasklist/taskbar to maximize.\r\nIf you enter the formula\r\n"
    "[default] Z\r\npress AC and turn autoclip on, you can use Numora in the background.",
    "Beim n\x84" "chsten Start erscheint Numora nur in Symbolgr\x94\xE1" "e. Benutzen Sie die Fensterliste "
    "(Taskleiste), um ihn sichtbar zu machen. Wenn Sie die Formel \r\n[default] Z\r\neingeben, AC dr\x81" "cken und "
    "Autoclip einschalten, k\x94nnen Sie Numora im Hintergrund verwenden."};

}  // namespace

bool handleSystemMenuCommand(int id) {
  const Window main = mainState.mainWindow;
  switch (id) {
    case MenuHelpIndex: showHelpIndex(); return true;
    case MenuHelpContents: showHelpContents(); return true;
    case MenuGeneralHelp: showHelpPanel(PanelGeneralHelp); return true;
    case MenuUsingHelp: showUsingHelp(); return true;
    case MenuButtonHelp:
      messageBox(main, chooseText(kButtonHelpWords), MessageBoxStyle::Ok);
      return true;
    case MenuAbout:
      showAboutDialog();
      setMainTitle();
      return true;
    case MenuLanguage:
      switchLanguage(engine.language == German ? English : German);
      return true;
    case MenuStartMinimized:
      mainState.startMinimized = !mainState.startMinimized;
      // The explanation comes only when the setting is switched on; switching it off just changes
      // the entry.
      if (mainState.startMinimized)
        messageBox(main, chooseText(kStartMinimizedWords), MessageBoxStyle::Ok);
      // Must follow the flip, since the rebuild reads startMinimized to choose between the two
      // texts.
      rebuildMenuEntries();
      return true;
    case MenuFloatOnTop:
      mainState.floatOnTop = !mainState.floatOnTop;
      keepOnTop(main, mainState.floatOnTop);  // at once; the timer keeps it so
      rebuildMenuEntries();
      return true;
    default:
      return false;
  }
}
