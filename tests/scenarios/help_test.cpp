// Help: button help, F1, the help of each language, and a start without help files.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/engine_state.h"
#include "present/output_formats.h"
#include "resources/help_panels.h"
#include "scenario.h"
#include "window/main_window_state.h"

namespace {

const ShownHelp& lastHelp() {
  static const ShownHelp none{"", HelpView::Contents, -1};
  return driverHelpShown().empty() ? none : driverHelpShown().back();
}

void startHelp(Window w) {
  driverClick(w, HelpButton);
  EXPECT_EQ(windowText(w, StatusLine), "press button you want to get explained");
}
}  // namespace

TEST_F(Scenario, HelpModeHoldsTheRecalculationAndClearsTheStatusLine) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "5/0");
    EXPECT_EQ(text(w, StatusLine), "division by zero");
    driverClick(w, PrecisionSpin);  // the keys in the spin button: spinning it asks for no explanation
    startHelp(w);
    driverSetSpin(w, PrecisionSpin, 2);  // shown, not taken over
    EXPECT_EQ(present.precision, 4);
    EXPECT_TRUE(mainState.helpMode);
    driverClick(w, XField);
    EXPECT_EQ(lastHelp().page, PanelVariables);
    EXPECT_EQ(text(w, StatusLine), "") << "even though the formula has an error";
    driverType(w, XField, "1");
    EXPECT_EQ(text(w, StatusLine), "division by zero") << "the next change shows it again";
  });
}

// Button help in every window: the control clicked after "help" shows its panel (or the contents,
// for a control without one) instead of acting. The formula stays, help mode ends, and a click
// that ticked a box or moved a radio button on its way leaves the controls showing the setting in
// force, which it did not change.
TEST_F(Scenario, ButtonHelpExplainsEachWindowsControlsInsteadOfActing) {
  run({"input:2"}, [](Window w) {
    struct Row {
      int dialog, control;
      int panel;  // 0: the contents
    };
    // the main window's first, each tool window opened by its button at its first row
    const Row rows[] = {
        {kMainDialog, AllClearButton, PanelPowerAndClear},
        {kMainDialog, HelpButton, 0},
        {kMainDialog, AutoclipBox, PanelClipboardVariable},
        {kMainDialog, EquationToClipboardButton, PanelClipboardButtons},
        {kMainDialog, PrecisionSpin, PanelPrecision},
        {kScientificDialog, SciSin, PanelTrigonometric},
        {kScientificDialog, SciLn, PanelLogarithms},
        {kScientificDialog, SciSqrt, PanelOtherFunctions},
        {kScientificDialog, SciDegree, PanelTrigonometric},
        {kProgrammersDialog, PrgDigitA, PanelHexDigits},
        {kProgrammersDialog, PrgAnd, PanelBitOperators},
        {kProgrammersDialog, PrgWidth2, PanelIntegerWidth},
        {kProgrammersDialog, PrgWidth4, PanelIntegerWidth},
        {kProgrammersDialog, PrgUnsigned, PanelIntegerWidth},
        {kRegressionDialog, RegressionSolveX, PanelRegression},
        {kRegressionDialog, RegressionEquals, PanelRegression},
    };
    const struct {
      int dialog, opener;
    } kOpeners[] = {{kScientificDialog, FunctionsButton},
                    {kProgrammersDialog, ProgrammersButton},
                    {kRegressionDialog, RegressionButton}};
    ASSERT_EQ(engine.angleMode, Degrees);
    ASSERT_EQ(present.precision, 4);
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << r.dialog << ": " << r.control);
      Window target = r.dialog == kMainDialog ? w : driverFindWindow(r.dialog);
      for (const auto& o : kOpeners)
        if (target == kNoWindow && o.dialog == r.dialog) {
          driverClick(w, o.opener);
          target = driverFindWindow(r.dialog);
          if (r.dialog == kProgrammersDialog) driverClick(target, PrgWidth1);  // a setting a click could move
        }
      ASSERT_NE(target, kNoWindow);
      const int precision = present.precision;
      startHelp(w);
      const std::size_t shown = driverHelpShown().size();
      driverClick(target, r.control);
      ASSERT_EQ(driverHelpShown().size(), shown + 1) << "one explanation";
      EXPECT_EQ(lastHelp().view, r.panel != 0 ? HelpView::Page : HelpView::Contents);
      if (r.panel != 0) {
        EXPECT_EQ(lastHelp().page, r.panel);
      }
      EXPECT_EQ(text(w, FormulaField), "2") << "the control did not act";
      EXPECT_EQ(text(w, StatusLine), "");
      EXPECT_FALSE(mainState.helpMode);
      EXPECT_EQ(present.precision, precision);
      EXPECT_FALSE(mainState.autoclip);
      EXPECT_FALSE(isChecked(w, AutoclipBox));
      EXPECT_EQ(engine.angleMode, Degrees);
      if (const Window fct = driverFindWindow(kScientificDialog); fct != kNoWindow) {
        EXPECT_TRUE(isChecked(fct, SciDegree));
      }
      if (const Window prg = driverFindWindow(kProgrammersDialog); prg != kNoWindow) {
        EXPECT_EQ(engine.intFormat.width, 1);
        EXPECT_TRUE(engine.intFormat.isSigned);
        EXPECT_TRUE(isChecked(prg, PrgWidth1));
        EXPECT_FALSE(isChecked(prg, PrgWidth2));
        EXPECT_FALSE(isChecked(prg, PrgWidth4));
        EXPECT_TRUE(isChecked(prg, PrgSigned));
        EXPECT_FALSE(isChecked(prg, PrgUnsigned));
      }
    }
    EXPECT_EQ(lastHelp().bookTitle, "documentation " + kNumoraTitle);
  });
}

// A click into the status line, which shows the request, is no request: help mode stays on.
TEST_F(Scenario, AClickIntoTheStatusLineKeepsHelpModeOn) {
  run({}, [](Window w) {
    startHelp(w);
    const std::size_t shown = driverHelpShown().size();
    driverClick(w, StatusLine);
    EXPECT_TRUE(mainState.helpMode);
    EXPECT_EQ(driverHelpShown().size(), shown);
    driverClick(w, EquationToClipboardButton);
    EXPECT_EQ(lastHelp().page, PanelClipboardButtons);
  });
}

// The viewer's index: no two lines that differ only in case ("ASCII" beside "Ascii"), and no line
// of punctuation alone (a lone '"' or "**"), in either language.
TEST_F(Scenario, TheIndexListsEachLineOnceAndOnlyWords) {
  for (const char* language : {"english", "deutsch"}) {
    SCOPED_TRACE(language);
    run({language}, [](Window w) {
      driverPressF1(w);  // the book is made at the first request
      std::set<std::string> seen;
      std::size_t lines = 0;
      for (const HelpPage& page : driverHelpBook().pages)
        for (const std::string& line : page.keywords) {
          ++lines;
          std::string key;
          bool word = false;
          for (char c : line) {
            const auto u = static_cast<unsigned char>(c);
            key += static_cast<char>(std::tolower(u));
            word = word || std::isalnum(u);
          }
          EXPECT_TRUE(seen.insert(key).second) << line << " (page " << page.number << ")";
          EXPECT_TRUE(word) << line << " (page " << page.number << ")";
        }
      EXPECT_GT(lines, 300u) << "the keywords of every page are there";
    });
  }
}

TEST_F(Scenario, F1ShowsThePanelOfTheControlOrOfItsWindow) {
  run({}, [](Window w) {
    driverClick(w, XField);
    driverPressF1(w);
    EXPECT_EQ(lastHelp().page, PanelVariables);
    driverClick(w, FormulaField);
    driverPressF1(w);
    EXPECT_EQ(lastHelp().page, PanelFormulaField) << "the main window's own panel";
    driverClick(w, ProgrammersButton);
    const Window prg = driverFindWindow(kProgrammersDialog);
    ASSERT_NE(prg, kNoWindow);
    driverPressF1(prg);
    EXPECT_EQ(lastHelp().page, PanelProgrammers);
  });
}

// The file is read at start, which reports a missing one, and its book made at the first request:
// the start does not parse and index a book nobody may open.
TEST_F(Scenario, HelpBookIsMadeAtTheFirstRequestFromTheFileReadAtStart) {
  run({}, [this](Window w) {
    EXPECT_TRUE(driverHelpBook().pages.empty()) << "no book before a request";
    std::filesystem::remove_all(folder + "/numora");
    driverPressF1(w);
    EXPECT_EQ(lastHelp().page, 4);
    EXPECT_GT(driverHelpBook().pages.size(), 20u);
    EXPECT_TRUE(driverMessageBoxes().empty());
  });
}

TEST_F(Scenario, GermanHelpComesFromItsOwnFile) {
  run({"deutsch"}, [](Window w) {
    driverClick(w, HelpButton);
    EXPECT_EQ(text(w, StatusLine), "dr\x81" "cken Sie fraglichen Mausknopf");
    driverClick(w, AllClearButton);
    EXPECT_EQ(lastHelp().bookTitle, "Dokumentation " + kNumoraTitle);
    EXPECT_EQ(lastHelp().page, PanelPowerAndClear);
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
    driverClick(w, HelpButton);
    driverClick(w, AllClearButton);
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
    driverClick(w, HelpButton);
    driverClick(w, AllClearButton);
    ASSERT_EQ(driverMessageBoxes().size(), 1u);
    EXPECT_EQ(driverMessageBoxes()[0].text, "Failed to display help panel.");
    EXPECT_FALSE(mainState.helpMode);
  });
}
