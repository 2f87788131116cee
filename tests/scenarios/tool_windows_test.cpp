// The scientific-functions and programmer's windows: their buttons act through the main window,
// their settings recalculate, and each is open at most once.
#include <iterator>
#include <string>

#include "engine/engine_state.h"
#include "resources/programmers_ids.h"
#include "resources/regression_ids.h"
#include "resources/scientific_ids.h"
#include "scenario.h"
#include "window/main_window_state.h"
#include "tests/whole_file.h"

TEST_F(Scenario, ProgrammersWindowComputesInNarrowIntegersWhileOpen) {
  run({"input:255+1"}, [](Window w) {
    EXPECT_EQ(text(w, ResultField), "256.0000");
    driverClick(w, ProgrammersButton);
    const Window prg = driverFindWindow(kProgrammersDialog);
    ASSERT_NE(prg, kNoWindow);
    EXPECT_EQ(text(prg, 0), "Programmers window");
    EXPECT_EQ(text(w, ResultField), "256") << "4 bytes at precision 0";
    EXPECT_TRUE(isChecked(prg, PrgWidth4));
    EXPECT_TRUE(isChecked(prg, PrgSigned));
    driverClick(prg, PrgWidth1);
    driverClick(prg, PrgUnsigned);
    EXPECT_FALSE(isChecked(prg, PrgWidth4));
    EXPECT_FALSE(isChecked(prg, PrgSigned));
    EXPECT_EQ(text(w, ResultField), "0");
    EXPECT_EQ(text(prg, PrgWarnings), "calc overflow");
    driverClose(prg);
    EXPECT_EQ(driverFindWindow(kProgrammersDialog), kNoWindow);
    EXPECT_EQ(text(w, ResultField), "256.0000") << "floating point and the old precision again";

    driverClick(w, ProgrammersButton);
    const Window again = driverFindWindow(kProgrammersDialog);
    ASSERT_NE(again, kNoWindow);
    EXPECT_TRUE(isChecked(again, PrgWidth4)) << "every opening starts at 4 bytes";
    EXPECT_TRUE(isChecked(again, PrgUnsigned)) << "the sign as it was left";
  });
}

TEST_F(Scenario, ProgrammersButtonsTypeAndWrapThroughTheMainWindow) {
  run({}, [](Window w) {
    driverClick(w, ProgrammersButton);
    const Window prg = driverFindWindow(kProgrammersDialog);
    ASSERT_NE(prg, kNoWindow);
    for (int id : {PrgHexPrefix, PrgDigitF, PrgDigitF, PrgAnd}) driverClick(prg, id);
    driverType(w, FormulaField, "15");
    EXPECT_EQ(text(w, FormulaField), "#hFF&15");
    EXPECT_EQ(text(w, ResultField), "15");
    driverClick(prg, PrgNot);
    EXPECT_EQ(text(w, FormulaField), "not(#hFF&15)");
    EXPECT_EQ(text(w, ResultField), "-16");
    EXPECT_EQ(driverActiveWindow(), w) << "the keyboard goes back to the main window";
    driverClose(prg);
    EXPECT_EQ(text(w, StatusLine), "press prg and choose integer") << "no bit operators in floating point";
  });
}

TEST_F(Scenario, ScientificWindowWrapsTypesAndSwitchesTheAngleMode) {
  run({"degree"}, [](Window w) {
    driverClick(w, FunctionsButton);
    const Window fct = driverFindWindow(kScientificDialog);
    ASSERT_NE(fct, kNoWindow);
    EXPECT_EQ(text(fct, 0), "scientific functions");
    EXPECT_TRUE(isChecked(fct, SciDegree));
    driverType(w, FormulaField, "90");
    driverClick(fct, SciSin);
    EXPECT_EQ(text(w, FormulaField), "sin(90)");
    EXPECT_EQ(text(w, ResultField), "1.0000");
    driverClick(fct, SciDegree);
    EXPECT_EQ(engine.angleMode, 0);
    EXPECT_EQ(text(w, ResultField), "0.8940");
    driverClick(fct, SciDegree);
    EXPECT_EQ(text(w, ResultField), "1.0000");
    driverKey(w, FormulaField, Key::End);
    driverType(w, FormulaField, "*");
    driverClick(fct, SciPi);
    EXPECT_EQ(text(w, FormulaField), "sin(90)*Pi");

    driverClick(w, FunctionsButton);  // a second press only brings it forward
    EXPECT_EQ(driverFindWindow(kScientificDialog), fct);
  });
}

TEST_F(Scenario, ClosingTheScientificWindowStoresTheFormula) {
  struct Case { const char* formula; bool stored; };
  for (const Case& c : {Case{"", false}, Case{"2", true}}) {  // one folder: the empty case first
    SCOPED_TRACE(c.formula);
    run({}, [&](Window w) {
      driverType(w, FormulaField, c.formula);
      driverClick(w, FunctionsButton);
      const Window fct = driverFindWindow(kScientificDialog);
      ASSERT_NE(fct, kNoWindow);
      if (c.stored) driverClick(fct, SciSqrt);
      driverClose(fct);
      EXPECT_EQ(driverFindWindow(kScientificDialog), kNoWindow);
    });
    const std::string history = wholeFile("HISTORY.TXT");
    EXPECT_EQ(history.find("sqrt(2)\r\n") != std::string::npos, c.stored) << history;
  }
}

// The main window's first tick gives its formula field the keys, but not from another window of
// the program that has them by then: the field waits in its window for them.
TEST_F(Scenario, TheFirstTickLeavesTheKeysInAWindowThatHasThem) {
  run({}, [](Window w) {
    driverClick(w, RegressionButton);
    const Window reg = driverFindWindow(kRegressionDialog);
    ASSERT_NE(reg, kNoWindow);
    driverType(reg, RegressionTargetField, "1");
    ASSERT_EQ(driverActiveWindow(), reg);
    driverTick(w, kMainTimer);
    EXPECT_EQ(driverActiveWindow(), reg) << "the keys stay in the Regression window";
    EXPECT_EQ(focusedControl(w), FormulaField);
    driverTypeKeys("0");
    EXPECT_EQ(text(reg, RegressionTargetField), "10");
    EXPECT_EQ(text(w, FormulaField), "");
  });
}

// Nor from a field of the main window that the user chose before it: the keys typed after the tick
// go on into that field, not into the formula.
TEST_F(Scenario, TheFirstTickLeavesTheKeysInTheFieldTheUserChose) {
  run({}, [](Window w) {
    driverType(w, XField, "5");
    driverTick(w, kMainTimer);
    EXPECT_EQ(focusedControl(w), XField);
    driverTypeKeys("1");
    EXPECT_EQ(text(w, XField), "51");
    EXPECT_EQ(text(w, FormulaField), "");
  });
}
