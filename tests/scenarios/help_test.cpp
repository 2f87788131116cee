// Help: button help, F1, the help of each language, and a start without help files.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/engine_state.h"
#include "present/output_formats.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "scenario.h"
#include "window/main_window_state.h"

namespace {
constexpr int kHelpButton = 190, kAllClear = 166, kEquationToClipboard = 172, kFctButton = 162, kPrgButton = 181;

const ShownHelp& lastHelp() {
  static const ShownHelp none{"", HelpView::Contents, -1};
  return driverHelpShown().empty() ? none : driverHelpShown().back();
}

void startHelp(Window w) {
  driverClick(w, kHelpButton);
  EXPECT_EQ(windowText(w, StatusLine), "press button you want to get explained");
}
}  // namespace

TEST_F(Scenario, ButtonHelpExplainsInsteadOfActing) {
  run({"input:2+3"}, [](Window w) {
    startHelp(w);
    driverClick(w, kAllClear);
    EXPECT_EQ(lastHelp().view, HelpView::Page);
    EXPECT_EQ(lastHelp().page, 21);
    EXPECT_EQ(lastHelp().bookTitle, "documentation Numora 4.10");
    EXPECT_EQ(text(w, FormulaField), "2+3") << "AC did not clear";
    EXPECT_EQ(text(w, StatusLine), "");

    startHelp(w);
    driverClick(w, kHelpButton);
    EXPECT_EQ(lastHelp().view, HelpView::Contents) << "help has no panel of its own";

    startHelp(w);
    driverClick(w, AutoclipBox);
    EXPECT_EQ(lastHelp().page, 24);
    EXPECT_FALSE(isChecked(w, AutoclipBox));
    EXPECT_FALSE(mainState.autoclip);

    startHelp(w);
    driverClick(w, StatusLine);  // ignored: help mode stays on
    EXPECT_TRUE(mainState.helpMode);
    driverClick(w, kEquationToClipboard);
    EXPECT_EQ(lastHelp().page, 27);
  });
}

TEST_F(Scenario, HelpModeHoldsTheRecalculationAndClearsTheStatusLine) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "5/0");
    EXPECT_EQ(text(w, StatusLine), "division by zero");
    startHelp(w);
    driverSetSpin(w, PrecisionSpin, 2);  // shown, not taken over
    EXPECT_EQ(present.precision, 4);
    EXPECT_TRUE(mainState.helpMode);
    driverClick(w, XField);
    EXPECT_EQ(lastHelp().page, 22);
    EXPECT_EQ(text(w, StatusLine), "") << "even though the formula has an error";
    driverType(w, XField, "1");
    EXPECT_EQ(text(w, StatusLine), "division by zero") << "the next change shows it again";
  });
}

TEST_F(Scenario, ButtonHelpInTheToolWindowsLeavesTheFormula) {
  run({"input:2"}, [](Window w) {
    driverClick(w, kFctButton);
    const Window fct = driverFindWindow(kScientificDialog);
    ASSERT_NE(fct, kNoWindow);
    struct Case { int id, panel; };
    for (const Case& c : {Case{SciSin, 40}, Case{SciLn, 41}, Case{SciSqrt, 42}}) {
      startHelp(w);
      driverClick(fct, c.id);
      EXPECT_EQ(lastHelp().page, c.panel);
      EXPECT_EQ(text(w, FormulaField), "2");
    }
  });
}

TEST_F(Scenario, F1ShowsThePanelOfTheControlOrOfItsWindow) {
  run({}, [](Window w) {
    driverClick(w, XField);
    driverPressF1(w);
    EXPECT_EQ(lastHelp().page, 22);
    driverClick(w, FormulaField);
    driverPressF1(w);
    EXPECT_EQ(lastHelp().page, 4) << "the main window's own panel";
    driverClick(w, kPrgButton);
    const Window prg = driverFindWindow(kProgrammersDialog);
    ASSERT_NE(prg, kNoWindow);
    driverPressF1(prg);
    EXPECT_EQ(lastHelp().page, 35);
  });
}

TEST_F(Scenario, GermanHelpComesFromItsOwnFile) {
  run({"deutsch"}, [](Window w) {
    driverClick(w, kHelpButton);
    EXPECT_EQ(text(w, StatusLine), "dr\x81" "cken Sie fraglichen Mausknopf");
    driverClick(w, kAllClear);
    EXPECT_EQ(lastHelp().bookTitle, "Dokumentation Numora 4.10");
    EXPECT_EQ(lastHelp().page, 21);
  });
  EXPECT_TRUE(driverMessageBoxes().empty());
  std::filesystem::remove(folder + "/numora/NUMRA_G.HLP");
  run({"deutsch"}, [](Window) {});
  ASSERT_EQ(driverMessageBoxes().size(), 1u) << "the English file does not stand in for the German one";
  EXPECT_EQ(driverMessageBoxes()[0].text, "Failed to load help manager.");
}

TEST_F(Scenario, WithoutHelpFilesTheCalculatorGoesOn) {
  std::filesystem::remove_all(folder + "/numora");
  run({}, [](Window w) {
    ASSERT_EQ(driverMessageBoxes().size(), 1u);
    EXPECT_EQ(driverMessageBoxes()[0].text, "Failed to load help manager.");
    EXPECT_EQ(driverMessageBoxes()[0].style, MessageBoxStyle::OkError);
    driverClick(w, kHelpButton);
    driverClick(w, kAllClear);
    driverClick(w, XField);
    driverPressF1(w);
    EXPECT_TRUE(driverHelpShown().empty());
    EXPECT_EQ(driverMessageBoxes().size(), 1u) << "once per start, then silence";
    driverType(w, FormulaField, "2+3");
    EXPECT_EQ(text(w, ResultField), "5.0000");
  });
}

TEST_F(Scenario, PanelTheFileLacksSaysSo) {
  std::filesystem::remove_all(folder + "/numora");
  std::filesystem::create_directory(folder + "/numora");
  {
    std::ofstream file(folder + "/numora/NUMRA_E.HLP");
    file << "# 1 General help\nKeywords: all\n\nOnly this one.\n";
  }
  run({}, [](Window w) {
    driverClick(w, kHelpButton);
    driverClick(w, kAllClear);
    ASSERT_EQ(driverMessageBoxes().size(), 1u);
    EXPECT_EQ(driverMessageBoxes()[0].text, "Failed to display help panel.");
    EXPECT_FALSE(mainState.helpMode);
  });
}
