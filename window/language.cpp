// The program-wide language switch.
#include "window/language.h"

#include "window/help.h"
#include "window/menu_entries.h"
#include "window/recalculation.h"
#include "window/shortcut_tips.h"

namespace {

// Sets the program's language and then renews the displayed texts one group after another, from
// the toolkit's own to the tool tips, with the colour menu's wording held here in pairs.
constexpr MessagePair kForegroundWords = {"foreground colour ...", "Vordergrundfarbe ..."};
constexpr MessagePair kBackgroundWords = {"background colour ...", "Hintergrundfarbe ..."};
constexpr MessagePair kInheritedWords = {"the window's colours", "Farben des Fensters"};

}  // namespace

void switchLanguage(Language language) {
  // Set before the calls below, because chooseText follows this value.
  engine.language = language;
  setToolkitLanguage(language == German);
  setColourMenuTexts({chooseText(kForegroundWords), chooseText(kBackgroundWords), chooseText(kInheritedWords)});
  createHelp();
  setMainTitle();
  rebuildMenuEntries();
  showAllShortcutTips();
}
