// The language reaches everything the program shows at once, whichever way the user chooses it: at
// the start, from the menu, from the about dialog; and what a screen reader says of the controls.
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "resources/about_ids.h"
#include "resources/main_ids.h"
#include "resources/scientific_ids.h"
#include "scenario.h"
#include "window/system_menu.h"

namespace {

// The words of one language where the switch must reach.
struct Words {
  std::string foreground, inherited, back, usingHelp, bookTitle, sinTip, languageEntry, formulaName, formatLabel;
};
const Words kEnglish = {"foreground colour ...", "the window's colours", "Back", "Using help",
                        "documentation " + kNumoraTitle, "Ctrl+S", "german language", "formula", "output format"};
const Words kGerman = {"Vordergrundfarbe ...", "Farben des Fensters", "Zur\xC3\xBC" "ck", "Benutzung der Hilfe",
                       "Dokumentation " + kNumoraTitle, "Strg+S", "english language", "Formel", "Ausgabeformat"};

std::string entryText(Window w, int command) {
  for (const MenuEntry& e : driverMenuEntries(w))
    if (e.command == command) return e.text;
  return "(none)";
}

void expectWords(Window main, const Words& words) {
  EXPECT_EQ(entryText(main, MenuForeground), words.foreground);
  EXPECT_EQ(entryText(main, MenuInheritedColours), words.inherited);
  EXPECT_EQ(entryText(main, MenuLanguage), words.languageEntry);
  const Window sci = driverFindWindow(kScientificDialog);
  ASSERT_NE(sci, kNoWindow);
  EXPECT_EQ(entryText(sci, MenuForeground), words.foreground) << "a tool window open meanwhile";
  EXPECT_EQ(driverToolTip(sci, SciSin), words.sinTip);
  driverPressF1(main);  // the help book is made at the first request
  EXPECT_EQ(driverHelpBook().captions.back, words.back);
  EXPECT_EQ(driverHelpBook().captions.usingHelp, words.usingHelp);
  EXPECT_EQ(driverHelpBook().title, words.bookTitle);
  EXPECT_EQ(windowText(main, 0), kNumoraTitle);
  EXPECT_EQ(driverAccessibleName(main, FormulaField), words.formulaName) << "what a screen reader says";
  EXPECT_EQ(driverAccessibleLabel(main, OutputFormatList), words.formatLabel);
}

void choose(Window w, int command) {
  driverScriptMenuChoice(command);
  driverOpenMenu(w, FormulaField);
}

void pressAboutsGerman(void*) {
  const Window about = driverFindWindow(kAboutDialog);
  if (about == kNoWindow) return;
  driverClick(about, AboutGerman);
  driverClick(about, AboutOk);
}

}  // namespace

TEST_F(Scenario, EveryWayIntoALanguageReachesEveryText) {
  run({}, [](Window w) {
    driverClick(w, FunctionsButton);
    expectWords(w, kEnglish);
    choose(w, MenuLanguage);
    expectWords(w, kGerman);
    choose(w, MenuLanguage);
    expectWords(w, kEnglish);
    driverSetScript(pressAboutsGerman, nullptr);
    choose(w, MenuAbout);
    EXPECT_EQ(engine.language, German);
    expectWords(w, kGerman);
  });
  run({"deutsch"}, [](Window w) {
    driverClick(w, FunctionsButton);
    expectWords(w, kGerman);
  });
}
