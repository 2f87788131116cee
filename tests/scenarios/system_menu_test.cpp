// The main window's menu and the about dialog.
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "scenario.h"
#include "window/about_dialog.h"
#include "window/main_window_state.h"
#include "window/system_menu.h"

namespace {

// The program's part of the menu: the separator and the nine entries it appends.
std::vector<std::string> programEntries(Window w) {
  const std::vector<MenuEntry> entries = driverMenuEntries(w);
  std::vector<std::string> texts;
  // Counts back from the end, as the window's own entries come first: with 14 entries it starts at
  // index 4. With fewer than ten it starts at 0, since the unsigned subtraction would wrap round.
  for (std::size_t i = entries.size() >= 10 ? entries.size() - 10 : 0; i < entries.size(); ++i)
    texts.push_back(entries[i].command == 0 ? "---" : entries[i].text);
  return texts;
}

void choose(Window w, int command) {
  // The choice must be in place before the menu opens, because it is made while the menu is up.
  driverScriptMenuChoice(command);
  driverOpenMenu(w, FormulaField);
}

// What the about dialog showed, read inside its own modal loop.
struct AboutSeen {
  bool opened = false, hasGermanButton = false;
  std::string description, howToUse;
  // The one input among these fields: a test sets it before the dialog opens, and seeAbout fills
  // in the others.
  bool pressGerman = false;
};

// Runs while choose() is still waiting in the dialog's modal loop, so it has to end by pressing
// OK; otherwise the test would not get control back.
void seeAbout(void* context) {
  auto* seen = static_cast<AboutSeen*>(context);
  const Window about = driverFindWindow(kAboutDialog);
  // Leaves opened false, which the tests assert on before they look at the texts.
  if (about == kNoWindow) return;
  seen->opened = true;
  // Pressed before anything is read, so the button state and both texts below are those after the
  // switch to German.
  if (seen->pressGerman) driverClick(about, AboutGerman);
  seen->hasGermanButton = controlExists(about, AboutGerman);
  seen->description = windowText(about, AboutText);
  seen->howToUse = windowText(about, AboutHowToUse);
  driverClick(about, AboutOk);
}
}  // namespace

TEST_F(Scenario, MenuEntriesFollowTheLanguageAndTheSettings) {
  run({}, [](Window w) {
    const std::vector<MenuEntry> entries = driverMenuEntries(w);
    // Guards the index below: an ASSERT leaves the callback, where an EXPECT would go on to read
    // entries[0].
    ASSERT_GE(entries.size(), 4u);
    EXPECT_EQ(entries[0].command, MenuRestore) << "the window's own entries first";
    EXPECT_EQ(programEntries(w), (std::vector<std::string>{"---", "Help index", "Help contents", "general help", "using help",
                                                     "button help", "About", "float on top", "german language",
                                                     "start minimized"}));
    choose(w, MenuFloatOnTop);
    EXPECT_TRUE(mainState.floatOnTop);
    EXPECT_TRUE(driverKeptOnTop(w)) << "at once, not only at the timer's next raise";
    choose(w, MenuLanguage);
    // Both switching entries name what a choice would do next: floating is on by now, so its entry
    // offers to turn it off, and the language entry offers English. The last text is split before
    // its "e" because a hex escape takes in every hex digit that follows, and "e" is one.
    EXPECT_EQ(programEntries(w), (std::vector<std::string>{"---", "Hilfeindex", "Hilfe Inhalt", "allgemeine Hilfe",
                                                     "Hilfe f\x81r Hilfetext", "Hilfe f\x81r Tasten", "Produktinfo",
                                                     "Fenster nicht immer oben", "english language",
                                                     "Start in Symbolgr\x94\xE1" "e"}));
    driverType(w, FormulaField, "5/0");
    EXPECT_EQ(text(w, StatusLine), "Division durch Null");
    EXPECT_EQ(text(w, AllClearButton), "AC") << "the controls keep their texts";
    choose(w, MenuLanguage);
    // More typing brings a new evaluation, and its error message comes in the language chosen just
    // before.
    driverType(w, FormulaField, "+1");
    EXPECT_EQ(text(w, StatusLine), "division by zero");
  });
}

TEST_F(Scenario, StartMinimizedExplainsItselfOnceAndHoldsForTheNextStart) {
  run({}, [](Window w) {
    choose(w, MenuStartMinimized);
    ASSERT_EQ(driverMessageBoxes().size(), 1u);
    EXPECT_EQ(driverMessageBoxes()[0].text.rfind("Next time, Numora starts minimized.", 0), 0u);
    EXPECT_EQ(programEntries(w).back(), "start maximized");
    EXPECT_TRUE(isVisible(w, 0)) << "this start stays as it is";
    choose(w, MenuStartMinimized);
    // The list keeps the box from the first choice, so a count still at 1 means that no second one
    // came.
    EXPECT_EQ(driverMessageBoxes().size(), 1u) << "switching back says nothing";
    EXPECT_EQ(programEntries(w).back(), "start minimized");
    // The third choice turns the setting on again, and the second run below depends on it: after
    // two choices it would start maximized.
    choose(w, MenuStartMinimized);
  });
  run({}, [](Window w) {
    EXPECT_FALSE(isVisible(w, 0)) << "the next start is minimized";
    EXPECT_EQ(programEntries(w).back(), "start maximized");
  });
}

TEST_F(Scenario, MenuEntryInHelpModeIsCarriedOutAndShowsTheContents) {
  run({}, [](Window w) {
    // Turns help mode on. The menu choice that follows must do three things: carry out its
    // command, end the mode and show the help contents.
    driverClick(w, HelpButton);
    choose(w, MenuFloatOnTop);
    EXPECT_TRUE(mainState.floatOnTop);
    EXPECT_FALSE(mainState.helpMode);
    ASSERT_FALSE(driverHelpShown().empty());
    EXPECT_EQ(driverHelpShown().back().view, HelpView::Contents);
  });
}

TEST_F(Scenario, AboutDialogInGermanHasNoLanguageButton) {
  run({"deutsch"}, [](Window w) {
    AboutSeen seen;
    // The script has to be set before the menu choice, which returns only once the dialog is
    // closed. That is also why a pointer to the local seen is good for as long as the script uses
    // it.
    driverSetScript(seeAbout, &seen);
    choose(w, MenuAbout);
    ASSERT_TRUE(seen.opened);
    EXPECT_FALSE(seen.hasGermanButton);
    // Searching backwards from position 0 can match only at the start, so this compares a prefix
    // and leaves the rest of the description open.
    EXPECT_EQ(seen.description.rfind(kNumoraTitle + " (1/2005) f\x81r OS/2. Taschenrechner", 0), 0u) << seen.description;
    EXPECT_EQ(seen.howToUse, "Bedienungsanleitung");
    EXPECT_EQ(driverFindWindow(kAboutDialog), kNoWindow) << "OK closed it";
  });
}

TEST_F(Scenario, AboutDialogsLanguageButtonTurnsEverythingGerman) {
  run({}, [](Window w) {
    AboutSeen seen;
    seen.pressGerman = true;
    driverSetScript(seeAbout, &seen);
    choose(w, MenuAbout);
    ASSERT_TRUE(seen.opened);
    // The button was there to be pressed, but it is gone once the language is German, as in a
    // dialog opened in German.
    EXPECT_FALSE(seen.hasGermanButton);
    EXPECT_EQ(seen.howToUse, "Bedienungsanleitung");
    EXPECT_EQ(seen.description.rfind(kNumoraTitle + " (1/2005) f\x81r", 0), 0u);
    ASSERT_EQ(driverMessageBoxes().size(), 1u);
    // This text is English although the switch to German has been made.
    EXPECT_EQ(driverMessageBoxes()[0].text, "You can turn to english language in the Numora window system menu");
    EXPECT_EQ(engine.language, German);
    // The separator is entry 0, which puts the language entry at index 8 of the ten.
    EXPECT_EQ(programEntries(w)[8], "english language");
    EXPECT_EQ(text(w, 0), kNumoraTitle);
  });
}
