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
