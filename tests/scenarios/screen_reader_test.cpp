// What a screen reader hears: the names of the controls without a caption in the program's
// language, names that follow the captions the program sets, and the result or the message told
// once the typing pauses, without the keys leaving the field.
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "resources/programmers_ids.h"
#include "scenario.h"
#include "window/about_dialog.h"
#include "window/main_window_state.h"
#include "window/system_menu.h"

namespace {

// The choice is scripted before the menu opens, so that the menu finds it waiting. A script set
// for a dialog the command opens has to be in place before this call.
void choose(Window w, int command) {
  driverScriptMenuChoice(command);
  driverOpenMenu(w, FormulaField);
}

// The names expected in one language; outputFormat is compared with the list's label, the others
// with accessible names.
struct Heard {
  const char* formula;
  const char* result;
  const char* status;
  const char* outputFormat;
};

void expectNames(Window w, const Heard& heard) {
  EXPECT_EQ(driverAccessibleName(w, FormulaField), heard.formula);
  EXPECT_EQ(driverAccessibleName(w, ResultField), heard.result);
  EXPECT_EQ(driverAccessibleName(w, StatusLine), heard.status);
  EXPECT_EQ(driverAccessibleLabel(w, OutputFormatList), heard.outputFormat) << "the list's name is its entry";
  EXPECT_EQ(driverAccessibleName(w, AllClearButton), "AC") << "a caption is its name in every language";
}

constexpr Heard kEnglish = {"formula", "result", "status", "output format"};
constexpr Heard kGerman = {"Formel", "Ergebnis", "Statuszeile", "Ausgabeformat"};

// The news told since `from`.
std::vector<std::string> newsSince(std::size_t from) {
  // The news is copied out, so a result stays valid while more is told. A start beyond the end of
  // the record is cut to its size and gives an empty list.
  const std::vector<std::string>& all = driverAnnouncements();
  return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

// Types into the formula field, then lets the typing pause: the news timer runs until then.
std::vector<std::string> typeAndPause(Window w, const std::string& keys) {
  // Counted before the keys are typed, so that the result holds only what this typing caused. The
  // text is added to what the field already has.
  const std::size_t before = driverAnnouncements().size();
  driverType(w, FormulaField, keys);
  EXPECT_EQ(driverTimerInterval(w, kNewsTimer), kNewsMilliseconds) << "heard only in a pause";
  driverTick(w, kNewsTimer);
  EXPECT_EQ(driverTimerInterval(w, kNewsTimer), 0) << "told once";
  return newsSince(before);
}

using News = std::vector<std::string>;

// Passed to readAboutNames as its context: pressGerman goes in, the names come back. It must
// outlive the choose call that opens the dialog.
struct AboutNames {
  bool pressGerman = false;
  std::string howToUse, contents, whatIs, german;
};

// Runs while the about dialog is open and ends by pressing OK, which lets the menu command that
// opened it return. Without the dialog the names stay empty, and the expected captions then fail
// the test.
void readAboutNames(void* context) {
  auto* names = static_cast<AboutNames*>(context);
  const Window about = driverFindWindow(kAboutDialog);
  if (about == kNoWindow) return;
  // Pressed before any name is read, so that the names are those after the change of language.
  if (names->pressGerman) driverClick(about, AboutGerman);
  names->howToUse = driverAccessibleName(about, AboutHowToUse);
  names->contents = driverAccessibleName(about, AboutContents);
  names->whatIs = driverAccessibleName(about, AboutWhatIs);
  names->german = driverAccessibleName(about, AboutGerman);
  driverClick(about, AboutOk);
}
}  // namespace

TEST_F(Scenario, ControlsWithoutCaptionAreNamedInTheProgramsLanguage) {
  run({}, [](Window w) {
    expectNames(w, kEnglish);
    // The same menu item switches both ways: to German here, back to English further down.
    choose(w, MenuLanguage);
    expectNames(w, kGerman);
    // Opened while the program speaks German and left open, so that the second switch has to
    // rename controls that already exist.
    driverClick(w, ProgrammersButton);
    const Window prg = driverFindWindow(kProgrammersDialog);
    ASSERT_NE(prg, kNoWindow);
    EXPECT_EQ(driverAccessibleLabel(prg, PrgWidth2), "Ganzzahlbreite") << "each radio button says its group";
    EXPECT_EQ(driverAccessibleLabel(prg, PrgUnsigned), "Vorzeichen");
    EXPECT_EQ(driverAccessibleName(prg, PrgUnsigned), "unsigned");
    choose(w, MenuLanguage);
    expectNames(w, kEnglish);
    EXPECT_EQ(driverAccessibleLabel(prg, PrgWidth1), "integer width") << "an open tool window follows too";
    EXPECT_EQ(driverAccessibleLabel(prg, PrgSigned), "sign");
  });
  // Started in German, the names must be right without any switch having taken place.
  run({"deutsch"}, [](Window w) { expectNames(w, kGerman); });
}

TEST_F(Scenario, AboutButtonsAreCalledAsTheyReadAndTheLanguageButtonIsGone) {
  run({"deutsch"}, [](Window w) {
    AboutNames names;
    // Set from inside the running main window script, just before the menu command that opens the
    // dialog.
    driverSetScript(readAboutNames, &names);
    choose(w, MenuAbout);
    EXPECT_EQ(names.howToUse, "Bedienungsanleitung");
    EXPECT_EQ(names.contents, "Inhaltsverzeichnis");
    EXPECT_EQ(names.whatIs, "Was ist Numora ?");
    EXPECT_EQ(names.german, "");
  });
  // The same German captions are expected as above, but reached from an English start through the
  // dialog's own button.
  run({}, [](Window w) {
    AboutNames names;
    names.pressGerman = true;
    driverSetScript(readAboutNames, &names);
    choose(w, MenuAbout);
    EXPECT_EQ(names.howToUse, "Bedienungsanleitung");
    EXPECT_EQ(names.contents, "Inhaltsverzeichnis");
    EXPECT_EQ(names.whatIs, "Was ist Numora ?");
    EXPECT_EQ(names.german, "") << "destroyed";
  });
}

TEST_F(Scenario, ResultOrMessageIsToldWhenTheTypingPauses) {
  run({}, [](Window w) {
    // The formula grows from call to call: 2+3*4 gives 14, and with /0 added it reads 2+3*4/0.
    EXPECT_EQ(typeAndPause(w, "2+3*4"), News{"14.0000"});
    EXPECT_EQ(typeAndPause(w, "/0"), News{"division by zero"});
    // Empty text adds nothing to the formula; the + that follows leaves it as 2+3*4/0+, which is
    // incomplete.
    driverType(w, FormulaField, "");
    EXPECT_EQ(typeAndPause(w, "+"), News{}) << "an incomplete formula says nothing";
    EXPECT_EQ(focusedControl(w), FormulaField) << "the keys stay where they were";
    choose(w, MenuLanguage);
    // The 1 completes 2+3*4/0+1, so the division by zero is met again and now told in German.
    EXPECT_EQ(typeAndPause(w, "1"), News{"Division durch Null"});
  });
}

// Every pause of a long session tells its result; the record of what was told keeps the newest.
TEST_F(Scenario, ALongSessionKeepsOnlyTheNewestNewsOnRecord) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "0");
    // Starting from 0, each round adds 1 and ends its own pause, so the last result told is 1500.
    for (int i = 0; i < 1500; ++i) {
      driverType(w, FormulaField, "+1");
      driverTick(w, kNewsTimer);
    }
    EXPECT_LE(driverAnnouncements().size(), platformcore::kAnnouncementsKept);
    ASSERT_FALSE(driverAnnouncements().empty());
    // The newest entry stands last, so shortening the record must drop entries from the front.
    EXPECT_EQ(driverAnnouncements().back(), "1500.0000");
  });
}

TEST_F(Scenario, AToolWindowThatOpensIsToldByItsTitle) {
  run({}, [](Window w) {
    // No timer is ticked in this test: the title has to be told by the click itself, not in a
    // typing pause.
    std::size_t before = driverAnnouncements().size();
    driverClick(w, FunctionsButton);
    EXPECT_EQ(newsSince(before), News{"scientific functions"});
    // Counted anew, so that the first window's title is not among the news of the second.
    before = driverAnnouncements().size();
    driverClick(w, ProgrammersButton);
    EXPECT_EQ(newsSince(before), News{"Programmers window"});
    EXPECT_EQ(focusedControl(w), FormulaField);
  });
}
