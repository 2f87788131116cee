#include "scenario.h"
#include "solver/regression.h"
#include "window/main_window_state.h"
#include "window/regression_window.h"

TEST_F(Scenario, RegressionWindowSolvesTheMainFormula) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "X*2");
    driverClick(w, RegressionButton);
    const Window reg = driverFindWindow(kRegressionDialog);
    ASSERT_NE(reg, kNoWindow);
    EXPECT_EQ(text(reg, 0), "Regression");
    driverType(reg, RegressionTargetField, "10");
    driverClick(reg, RegressionSolveX);
    EXPECT_EQ(text(w, XField), "5.0000");
    EXPECT_EQ(text(w, ResultField), "10.0000");
    EXPECT_EQ(text(reg, RegressionMessageBox), "");
    driverClick(reg, RegressionSolveV);
    EXPECT_EQ(text(reg, RegressionMessageBox), "V in entry field missing");
    driverClick(w, RegressionButton);  // a second press finds the open window
    EXPECT_EQ(driverFindWindow(kRegressionDialog), reg);
    driverClose(reg);
    EXPECT_EQ(driverFindWindow(kRegressionDialog), kNoWindow);
  });
}

TEST_F(Scenario, RegressionWindowStartsWithTheResultAsTarget) {
  run({"hexadecimal"}, [](Window w) {
    driverType(w, FormulaField, "255");
    driverClick(w, RegressionButton);
    const Window reg = driverFindWindow(kRegressionDialog);
    ASSERT_NE(reg, kNoWindow);
    EXPECT_EQ(text(reg, RegressionTargetField), "#hFF");
    driverType(w, FormulaField, "+1");
    driverClick(reg, RegressionEquals);
    EXPECT_EQ(text(reg, RegressionTargetField), "#h100");
  });
}

// Z follows the clipboard while the formula uses it. A solve's probes substitute it on every
// probe; what the window shows afterwards, the Z field, the status line, the result and the
// Regression window's message, is what it shows when every probe goes through the Z field.
TEST_F(Scenario, SolvesWithTheClipboardVariable) {
  struct Case {
    const char* formula;
    const char* target;
    const char* x;  // the unknown's field: the start value
    const char* message;
    const char* xAfter;
    const char* result;
    const char* status;
  };
  const Case cases[] = {
      // Z in the main formula alone: each probe's target meets no Z, so the formula's stop at Z
      // brings the field (which holds its text) up to date, and the formula keeps its Z
      {"X*Z", "12", "", "X ?", "", "", "X  variable entryfield empty"},
      {"X*Z", "12", "1", "X ?", "1", "3.0000", ""},
      // Z on both sides: replaced on every probe
      {"X*Z", "Z*4", "", "", "4.0000", "12.0000", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " = " + c.target + ", X " + c.x);
    run({}, [&](Window w) {
      copyToClipboard("3");
      driverType(w, XField, c.x);
      driverType(w, FormulaField, c.formula);
      driverTick(w, kMainTimer);  // the clipboard comes into Z
      ASSERT_EQ(text(w, ZField), "3");
      driverClick(w, RegressionButton);
      const Window reg = driverFindWindow(kRegressionDialog);
      ASSERT_NE(reg, kNoWindow);
      driverType(reg, RegressionTargetField, c.target);
      driverClick(reg, RegressionSolveX);
      EXPECT_EQ(text(w, ZField), "3");
      EXPECT_EQ(text(reg, RegressionMessageBox), c.message);
      EXPECT_EQ(text(w, XField), c.xAfter);
      EXPECT_EQ(text(w, ResultField), c.result);
      EXPECT_EQ(text(w, StatusLine), c.status);
    });
  }
}
