#include <gtest/gtest.h>

#include <map>

#include "engine/engine_state.h"
#include "engine/variables.h"
#include "present/evaluation_path.h"
#include "present/output_formats.h"
#include "solver/regression.h"
#include "solver/solver.h"

namespace {

// The main window's fields and the Regression window's, as the solve sees them.
struct Windows {
  std::map<int, std::string> fields;
  std::string target, message, solution;
  int solvedField = 0;
};

class Solver : public ::testing::Test {
 protected:
  Windows windows;
  RegressionSeam seam;

  void SetUp() override {
    resetEngine();
    resetPresent();
    resetVariables();
    hooks = EngineHooks{};
    resetSolver();
    hooks.variables.readField = [](int id, void* c) { return static_cast<Windows*>(c)->fields[id]; };
    hooks.variables.context = &windows;
    seam.readTarget = [](void* c) { return static_cast<Windows*>(c)->target; };
    seam.setTarget = [](const std::string& t, void* c) { static_cast<Windows*>(c)->target = t; };
    seam.showMessage = [](const std::string& t, void* c) { static_cast<Windows*>(c)->message = t; };
    seam.setUnknownField = [](int id, const std::string& t, void* c) {
      Windows& w = *static_cast<Windows*>(c);
      w.solution = t;
      w.solvedField = id;
      w.fields[id] = t;
    };
    seam.context = &windows;
  }

  // Presses a solve button: the solution as the unknown's field receives it, or the message.
  std::string press(int button, const std::string& formula, const std::string& target) {
    solver.formulaFieldText = formula;
    windows.target = target;
    windows.solution.clear();
    windows.message.clear();
    runRegressionCommand(button, seam);
    return windows.solution.empty() ? "message: " + windows.message : windows.solution;
  }
};

struct SolveCase {
  const char* formula;
  const char* target;
  const char* start;  // the unknown's field
  const char* shown;
};

}  // namespace

TEST_F(Solver, FindsTheUnknownOrSaysWhy) {
  const SolveCase cases[] = {
      {"X*2", "10", "", "5.0000"},
      {"X^2", "2", "", "1.4142"},  // the positive root
      {"X^2", "X+1", "1", "1.6180"},
      {"X^2", "-1", "", "message: wanted value is imaginary"},
      {"1000/X", "8", "", "message: division by zero"},
      {"1000/X", "8", "100", "125.0000"},
      {"X+5", "5", "", "0.0000"},
      {"X^3", "-8", "", "-2.0000"},
      {"sqrt(X)", "3", "", "9.0000"},
      {"X^2", "X+1", "", "message: X  variable entryfield empty"},
      {"X+1", "Pi", "2*3", "2.1416"},  // the start value is the field's leading number
  };
  for (const SolveCase& c : cases) {
    resetSolver();
    windows.fields[FieldX] = c.start;
    EXPECT_EQ(press(RegressionSolveX, c.formula, c.target), c.shown) << c.formula << " = " << c.target;
  }
}

// A field may hold the unknown itself, in a formula of its own: each probe puts its value in
// there too, and the sides read as the main window would read them at that value.
TEST_F(Solver, FieldsThatHoldTheUnknown) {
  std::string chain = "X";
  while (chain.size() < 2990) chain += "+0*1";
  const struct {
    const char* y;
    const char* start;  // the X field
    const char* formula;
    const char* target;
    const char* shown;
  } cases[] = {
      {"X*2+0*1", "", "Y+1", "11", "5.0000"},
      {"-X", "1", "Y^2", "Y+2", "1.0000"},  // Y^2 = Y+2 at Y = -1: the start value itself
      {"sqrt(X)", "", "Y*Y", "7", "7.0000"},
      {"", "", "int(Y)+2+Y*0", "2.5", "message: X in entry field missing"},
      {"1/X", "", "Y", "4", "message: division by zero"},  // at the first probe, 0
      {"1/X", "1", "Y", "4", "0.2500"},
      // a sign in front of a pair whose value has % behind it drops the %: X*-3 = 3
      {"X", "", "Y*-((1+2)%)", "3", "-1.0000"},
  };
  for (const auto& c : cases) {
    resetSolver();
    windows.fields[FieldX] = c.start;
    windows.fields[FieldY] = c.y;
    EXPECT_EQ(press(RegressionSolveX, c.formula, c.target), c.shown) << c.y << ": " << c.formula << " = " << c.target;
  }
  // the field at its limit, used five times in the formula and six in the target
  windows.fields[FieldY] = chain;
  windows.fields[FieldX] = "0";
  std::string target = "2.5";
  for (int i = 0; i < 6; ++i) target += "+Y*0";
  EXPECT_EQ(press(RegressionSolveX, "int(Y)+2+Y*0+Y*0+Y*0+Y*0", target), "message: no X value found");
  windows.fields[FieldX] = "1";
  EXPECT_EQ(press(RegressionSolveX, "Y*3+Y*0", "12+Y*0"), "4.0000");
}

TEST_F(Solver, FailureMessagesNameTheUnknown) {
  EXPECT_EQ(press(RegressionSolveV, "X+5", "5"), "message: V in entry field missing");
  EXPECT_EQ(variables.solverUnknownField, 0);
  EXPECT_EQ(press(RegressionSolveV, "V^2+1", "-1"), "message: enter a first try in the V field");
  windows.fields[FieldV] = "3";
  EXPECT_EQ(press(RegressionSolveV, "V^2", "-1"), "message: wanted value is imaginary");
  EXPECT_EQ(press(RegressionSolveV, "V^2+2", "1"), "message: no V value found");
  engine.language = German;
  windows.fields[FieldV] = "";
  EXPECT_EQ(press(RegressionSolveV, "V^2+1", "-1"), "message: geben Sie Startwert im V Feld ein");
  windows.fields[FieldV] = "3";
  EXPECT_EQ(press(RegressionSolveV, "V^2+2", "1"), "message: kein V gefunden");
  EXPECT_EQ(press(RegressionSolveW, "V", "1"), "message: W im Eingabefeld fehlt");
}

TEST_F(Solver, SolutionTextIsFixedWithAPointAtThePrecision) {
  present.outputFormat = NormalComma;
  EXPECT_EQ(press(RegressionSolveX, "X*2", "10"), "5.0000");
  EXPECT_EQ(windows.solvedField, FieldX);
  present.precision = 0;
  windows.fields[FieldX] = "";
  EXPECT_EQ(press(RegressionSolveX, "X*2", "10"), "5");
}

TEST_F(Solver, ScientificFormatWidensTheFirstBracket) {
  EXPECT_EQ(press(RegressionSolveX, "X/1e20", "3"), "message: wanted value is imaginary");
  present.outputFormat = Scientific;
  windows.fields[FieldX] = "";
  const std::string x = press(RegressionSolveX, "X/1e20", "3");
  EXPECT_EQ(x.substr(0, 7), "3000000") << x;
  EXPECT_EQ(x.find('.'), 21u) << x;
}

// A side written as a based number has that number's value, not 0.
TEST_F(Solver, BasedNumbersAsSides) {
  EXPECT_EQ(press(RegressionSolveX, "X", "$a"), "10.0000");
  EXPECT_EQ(press(RegressionSolveX, "X", "#hff"), "255.0000");
  std::string text = "m#b101";
  EXPECT_EQ(readValueText(text), -5);
  text = "1e400";
  EXPECT_EQ(readValueText(text), 1.7976931348623157e308);
}

// A refinement probe that meets the solution exactly ends the search with it; a root outside the
// first bracket is then found from a start value near it.
TEST_F(Solver, RefinementProbeOnTheExactSolution) {
  windows.fields[FieldX] = "1e10";
  EXPECT_EQ(press(RegressionSolveX, "X", "1e12"), "1000000000000.0000");
}

TEST_F(Solver, EqualsTakesTheResultAsTarget) {
  present.outputFormat = Hexadecimal;
  present.resultText = "FF";
  windows.target = "old";
  runRegressionCommand(RegressionEquals, seam);
  EXPECT_EQ(windows.target, "#hFF");
  EXPECT_EQ(windows.message, "");
  EXPECT_EQ(windows.solution, "");
  engine.errorText = "division by zero";  // the main window shows an error: the target stays
  runRegressionCommand(RegressionEquals, seam);
  EXPECT_EQ(windows.target, "#hFF");
}

TEST_F(Solver, RecursionIsRefusedBeforeTheSearch) {
  windows.fields[FieldY] = "Y";
  EXPECT_EQ(press(RegressionSolveX, "X+Y", "Y"), "message: ! recursion");
}

// A side that meets Z after a probe that did not stops there and sets the Z field to the text it
// holds. A host that says what that does (nothing, or the evaluation of the main formula for
// display) gets the outcome of a host that is called on every probe, with one call in the
// solve (and one more at its end for the evaluation's display).
TEST_F(Solver, ZFieldStopsAsTheHostSaysTheyGo) {
  struct Case {
    const char* formula;
    const char* target;
    const char* start;
    const char* z;
  };
  const Case cases[] = {
      {"X*Z", "12", "", "3"},     {"X*Z", "12", "1", "3"},          {"X*Z", "12", "", ""},
      {"X+1", "Z+X", "", "3"},    {"X+1", "Z+X", "2", "3"},         {"X^2+Z", "Z+2", "1", "3"},
      {"1000/X+Z*0", "8", "100", "1"}, {"1000/X+Z*0", "8", "", "1"}, {"sqrt(X)*Z", "6", "5", "2"},
      {"X*Z", "12", "2", "1/0"},  {"Z*X", "3", "1", "#hff"},      {"Z*X", "-3", "-1", "#hff"},
  };
  static int calls = 0;
  static bool compares = false;
  // the host's change handling: the field takes the text, and the main formula is shown again
  hooks.variables.setZField = [](const std::string& text, void* c) {
    if (solver.solveInProgress) ++calls;
    std::string& field = static_cast<Windows*>(c)->fields[FieldZ];
    if (compares && field == text) return;
    field = text;
    variables.storedZText = field;
    if (!field.empty()) static_cast<void>(evaluateForDisplay(solver.formulaFieldText));
  };
  auto solve = [&](const Case& c, ZFieldEcho echo, bool quiet) {
    resetEngine();
    resetPresent();
    resetVariables();
    resetSolver();
    compares = quiet;
    hooks.variables.zFieldEcho = echo;
    windows.fields = {{FieldX, c.start}, {FieldZ, c.z}};
    variables.storedZText = c.z;
    static_cast<void>(evaluateForDisplay(c.formula));  // the main window shows the formula first
    static_cast<void>(evaluateForDisplay(c.formula));
    calls = 0;
    const std::string outcome = press(RegressionSolveX, c.formula, c.target);
    return outcome + " | " + present.resultText + " | " + windows.fields[FieldZ] + " | " +
           std::to_string(variables.zInUse) + std::to_string(variables.wantedLetter);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " = " + c.target + ", X " + c.start + ", Z " + c.z);
    for (bool quiet : {false, true}) {
      const std::string everyProbe = solve(c, ZFieldEcho::Unknown, quiet);
      const int everyProbeCalls = calls;
      EXPECT_EQ(solve(c, quiet ? ZFieldEcho::Quiet : ZFieldEcho::Evaluates, quiet), everyProbe) << quiet;
      // a value text that does not evaluate to itself (a negative one) takes the long way
      EXPECT_LE(calls, quiet ? std::min(everyProbeCalls, 1) : everyProbeCalls) << quiet;
      if (!quiet && everyProbeCalls > 20 && c.target[0] != '-') {
        EXPECT_LT(calls, everyProbeCalls / 2);
      }
    }
  }
}
