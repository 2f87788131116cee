// Where the keyboard goes and what the fields show: the focus after a button, a click on a check
// box, a paste into the formula, the frame's size limits and float on top.
#include <string>

#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "scenario.h"
#include "solver/regression.h"
#include "window/main_window_state.h"
#include "window/regression_window.h"

TEST_F(Scenario, KeysGoBackToTheFormulaAfterTheRegressionWindowOpens) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2*X");
    driverClick(w, RegressionButton);
    ASSERT_NE(driverFindWindow(kRegressionDialog), kNoWindow);
    EXPECT_EQ(driverActiveWindow(), w);
    driverTypeKeys("9");
    EXPECT_EQ(text(w, FormulaField), "2*X9");
    EXPECT_EQ(text(driverFindWindow(kRegressionDialog), RegressionTargetField).find('9'), std::string::npos);
  });
}

// "reg" on an open Regression window brings it forward; the keys stay with the formula.
TEST_F(Scenario, KeysStayWithTheFormulaWhenRegIsPressedAgain) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2*X");
    driverClick(w, RegressionButton);
    driverClick(w, RegressionButton);
    EXPECT_EQ(driverActiveWindow(), w);
    driverTypeKeys("9");
    EXPECT_EQ(text(w, FormulaField), "2*X9");
    EXPECT_EQ(text(driverFindWindow(kRegressionDialog), RegressionTargetField).find('9'), std::string::npos);
  });
}

// Every control of a tool window hands the keys back to the main window's field; only a click into
// the Regression window's own field keeps them there.
TEST_F(Scenario, KeysGoBackToTheFormulaAfterEveryToolWindowControl) {
  struct Case { int opener, dialog, control; const char* what; const char* shown; };
  const Case cases[] = {
      {FunctionsButton, kScientificDialog, SciDegree, "degree", "3.0000"},
      {ProgrammersButton, kProgrammersDialog, PrgWidth2, "2 (short)", "3"},  // integers at precision 0
      {ProgrammersButton, kProgrammersDialog, PrgUnsigned, "unsigned", "3"},
      {RegressionButton, kRegressionDialog, RegressionEquals, "=", "3.0000"},
      {RegressionButton, kRegressionDialog, RegressionSolveV, "V?", "3.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run({}, [&c](Window w) {
      driverType(w, FormulaField, "2");
      driverClick(w, c.opener);
      const Window tool = driverFindWindow(c.dialog);
      ASSERT_NE(tool, kNoWindow);
      driverClick(tool, c.control);
      EXPECT_EQ(driverActiveWindow(), w);
      driverTypeKeys("+1");
      EXPECT_EQ(text(w, FormulaField), "2+1");
      EXPECT_EQ(text(w, ResultField), c.shown);
    });
  }
}

TEST_F(Scenario, ClickIntoTheRegressionFieldKeepsTheKeysThere) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2*X");
    driverClick(w, RegressionButton);
    const Window reg = driverFindWindow(kRegressionDialog);
    ASSERT_NE(reg, kNoWindow);
    driverClick(reg, RegressionTargetField);
    driverTypeKeys("10");
    EXPECT_EQ(text(reg, RegressionTargetField), "10");
    driverClick(reg, RegressionSolveX);
    EXPECT_EQ(text(w, XField), "5.0000");
    driverTypeKeys("+1");
    EXPECT_EQ(text(w, FormulaField), "2*X+1") << "the solve button gave the keys back";
  });
}

TEST_F(Scenario, ClickOnACheckBoxLeavesTheKeysWithTheField) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2");
    driverClick(w, AutoclipBox);
    driverClick(w, ClipvarBox);
    EXPECT_TRUE(isChecked(w, AutoclipBox));
    driverTypeKeys("+3");
    EXPECT_EQ(text(w, FormulaField), "2+3");
    EXPECT_EQ(text(w, ResultField), "5.0000");
  });
}

// A rewritten formula keeps the cursor at its end while it is composed; a recalled one shows from
// its start.
TEST_F(Scenario, RewrittenFormulaTakesTheNextKeysAtItsEnd) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2+3*");
    driverClick(w, TimesButton);
    driverClick(w, Digit4Button);
    EXPECT_EQ(text(w, FormulaField), "(2+3)*4");
    driverClick(w, ReciprocalButton);
    driverTypeKeys("*5");
    EXPECT_EQ(text(w, FormulaField), "1/((2+3)*4)*5");
    EXPECT_EQ(text(w, ResultField), "0.2500");
  });
}

TEST_F(Scenario, PastedColumnOfNumbersSums) {
  struct Case { const char* clipboard; const char* formula; const char* shown; };
  const Case cases[] = {
      {"100\r\n250", "100+250", "350.0000"},
      {"100\n250\n-50\n", "100+250-50", "300.0000"},  // lines of other programs end with LF alone
      {"7", "7", "7.0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboard);
    run({}, [&](Window w) {
      copyToClipboard(c.clipboard);
      driverPaste(w, FormulaField);
      EXPECT_EQ(text(w, FormulaField), c.formula);
      EXPECT_EQ(text(w, ResultField), c.shown);
      EXPECT_EQ(text(w, StatusLine), "");
    });
  }
}

TEST_F(Scenario, FormulaFieldHoldsItsLimitAndNoMore) {
  run({}, [](Window w) {
    copyToClipboard(std::string(9999, '1'));
    driverPaste(w, FormulaField);
    EXPECT_EQ(text(w, FormulaField).size(), 7499u);
  });
}

// The window manager learns the limits, so that a drag with the mouse keeps to them too.
TEST_F(Scenario, FrameSizeLimitsArePublished) {
  run({}, [](Window w) {
    const WindowRect start = windowRect(w, 0);
    const SizeLimits limits = driverSizeLimits(w);
    EXPECT_EQ(limits.minCx, start.cx);
    EXPECT_EQ(limits.minCy, start.cy);
    EXPECT_EQ(limits.maxCx, 0) << "as wide as the user likes";
    EXPECT_EQ(limits.maxCy, start.cy) << "the height is fixed";
  });
}

TEST_F(Scenario, FloatOnTopKeepsTheWindowAboveOthers) {
  run({}, [](Window w) {
    mainState.floatOnTop = true;
    for (int i = 0; i < 4; ++i) driverTick(w, kMainTimer);
    EXPECT_TRUE(driverKeptOnTop(w));
    mainState.floatOnTop = false;
    for (int i = 0; i < 4; ++i) driverTick(w, kMainTimer);
    EXPECT_FALSE(driverKeptOnTop(w));
  });
}
