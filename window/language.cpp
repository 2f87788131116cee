// The program-wide language switch.
#include "window/language.h"

#include "window/help.h"
#include "window/menu_entries.h"
#include "window/recalculation.h"
#include "window/shortcut_tips.h"

void switchLanguage(Language language) {
  engine.language = language;
  setToolkitLanguage(language == German);
  createHelp();
  setMainTitle();
  rebuildMenuEntries();
  showAllShortcutTips();
}
