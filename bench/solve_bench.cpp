// Solving for an unknown as the Regression window's button runs it: a typical solve, and the
// slowest one, where both passes run all their rounds and fail.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/capacities.h"
#include "engine/engine_state.h"
#include "engine/variables.h"
#include "present/evaluation_path.h"
#include "present/output_formats.h"
#include "solver/regression.h"
#include "solver/solver.h"

namespace {

struct Windows {
  std::string target, message, solution;
  std::string y = "0";  // the Y field
  std::string x;        // the X field
  std::string z;        // the Z field
};

Windows windows;

RegressionSeam seam() {
  RegressionSeam s;
  s.readTarget = [](void*) { return windows.target; };
  s.showMessage = [](const std::string& t, void*) { windows.message = t; };
  s.setUnknownField = [](int, const std::string& t, void*) { windows.solution = t; };
  return s;
}

void start(const std::string& formula, const std::string& target) {
  resetEngine();
  resetPresent();
  resetVariables();
  resetSolver();
  windows = Windows{};
  windows.target = target;
  solver.formulaFieldText = formula;
  hooks = EngineHooks{};
  hooks.variables.readField = [](int id, void*) {
    return id == FieldY ? windows.y : id == FieldX ? windows.x : id == FieldZ ? windows.z : std::string();
  };
}

void solveOnce(const RegressionSeam& s) {
  windows.solution.clear();
  windows.message.clear();
  runRegressionCommand(RegressionSolveX, s);
}

void BM_SolveTypical(benchmark::State& state) {
  start("X^2", "2");
  const RegressionSeam s = seam();
  solveOnce(s);
  if (windows.solution != "1.4142") {
    state.SkipWithError(("X^2 = 2 gave '" + windows.solution + windows.message + "'").c_str());
    return;
  }
  for (auto _ : state) solveOnce(s);
}
BENCHMARK(BM_SolveTypical)->Unit(benchmark::kMicrosecond);

// int(X) jumps at every integer: the bisection closes in on a jump whose sides never come
// within the tolerance, in both passes, and no start value is given.
void BM_SolveSlowest(benchmark::State& state) {
  start("int(X)+2+Y*0", "2.5");
  const RegressionSeam s = seam();
  solveOnce(s);
  if (windows.message != "enter a first try in the X field") {
    state.SkipWithError(("the slow case gave '" + windows.solution + windows.message + "'").c_str());
    return;
  }
  for (auto _ : state) solveOnce(s);
}
BENCHMARK(BM_SolveSlowest)->Unit(benchmark::kMillisecond);

// A formula text of `size` characters: terms of 3 - 2 sin(30), which is 2 in degrees.
std::string longTerms(std::size_t size) {
  std::string text;
  while (text.size() + 16 + 9 <= size) text += "1.5*2-sin(30)*2+";
  text += "(1.5*2)/3";
  while (text.size() < size) text.insert(0, "0");
  return text;
}

// The same search at the fields' limits: a Y field of 3,000 characters used 39 times in the main
// formula beside its unknown (40 substitutions, the most that a solve allows), and a target of
// 3,000 characters, so that every probe would substitute and evaluate some 120,000 characters.
void BM_SolveFieldLimits(benchmark::State& state) {
  std::string formula = "int(X)+2";
  for (int i = 0; i < 39; ++i) formula += "+Y*0";
  std::string target = "2.5+(" + longTerms(3000 - 8) + ")*0";
  start(formula, target);
  windows.y = longTerms(3000);
  const RegressionSeam s = seam();
  solveOnce(s);
  if (windows.message != "enter a first try in the X field") {
    state.SkipWithError(("the slow case gave '" + windows.solution + windows.message + "'").c_str());
    return;
  }
  for (auto _ : state) solveOnce(s);
  state.SetLabel(std::to_string(windows.y.size()) + "-character Y 39 times, " + std::to_string(target.size()) +
                 "-character target");
}
BENCHMARK(BM_SolveFieldLimits)->Unit(benchmark::kMillisecond);

// A chain of cheap operators of exactly `size` characters that adds nothing: "+0*1" over and over.
std::string zeroChain(std::size_t size) {
  std::string text;
  while (text.size() + 4 <= size) text += "+0*1";
  if (text.size() + 2 <= size) text += "+0";
  while (text.size() < size) text += '0';  // "+00": still nothing
  return text;
}

// The field case's sides (below): the main formula is `formulaHead`, Y four times more, `tail`
// and a chain up to the formula's limit; the target `targetHead`, Y six times and a chain up to a
// field's limit; Y holds X in a chain of a field's length and the X field 0. Returns the formula.
std::string startFieldCase(const std::string& formulaHead, const std::string& targetHead,
                           const std::string& tail = "") {
  std::string formula = formulaHead;
  for (int i = 0; i < 4; ++i) formula += "+Y*0";
  formula += tail;
  formula += zeroChain(kFormulaLimit - 1 - formula.size());
  std::string target = targetHead;
  for (int i = 0; i < 6; ++i) target += "+Y*0";
  target += zeroChain(kVariableFieldLimit - 1 - target.size());
  start(formula, target);
  windows.y = "X" + zeroChain(kVariableFieldLimit - 1);
  windows.x = "0";
  return formula;
}

// Solves once to check the case ends with `message`, then times `solve`.
template <typename Solve>
void timeSolves(benchmark::State& state, const char* message, const char* what, Solve solve) {
  solve();
  if (windows.message != message) {
    state.SkipWithError(("the " + std::string(what) + " gave '" + windows.solution + windows.message + "'").c_str());
    return;
  }
  for (auto _ : state) solve();
}

// Every side depends on the unknown through a field: Y holds X itself in a chain of 3,000
// characters and is used five times in a main formula of 7,498 characters and six times in a
// target of 2,999, each a long chain of cheap operators, so that each side substitutes to some
// 21,000-22,500 characters that all depend on the unknown. The search fails as the slowest one
// does. A side that substitutes X from an empty X field fails before the search, so the X field
// holds 0, a start value that ends the refinement at its first probe: 1,407 probes.
void BM_SolveFieldHoldingUnknown(benchmark::State& state) {
  const std::string formula = startFieldCase("int(Y)+2", "2.5");
  const RegressionSeam s = seam();
  timeSolves(state, "no X value found", "field case", [&] { solveOnce(s); });
  state.SetLabel(std::to_string(windows.y.size()) + "-character Y holding X, " + std::to_string(formula.size()) +
                 "-character formula, " + std::to_string(windows.target.size()) + "-character target");
}
BENCHMARK(BM_SolveFieldHoldingUnknown)->Unit(benchmark::kMillisecond);

// The same case with the clipboard variable once in the main formula (`+Z*0`, the Z field "1"), as
// numora-eval runs it: the target meets no Z, so each probe's main formula stops at Z to bring
// the Z field up to date, whose change evaluates the main formula for display.
void BM_SolveFieldHoldingUnknownWithZ(benchmark::State& state) {
  const std::string formula = startFieldCase("int(Y)+2", "2.5", "+Z*0");
  windows.z = "1";
  hooks.variables.setZField = [](const std::string& text, void*) {
    windows.z = text;
    variables.storedZText = windows.z;
    if (!windows.z.empty()) static_cast<void>(evaluateForDisplay(solver.formulaFieldText));
  };
  hooks.variables.zFieldEcho = ZFieldEcho::Evaluates;
  const RegressionSeam s = seam();
  timeSolves(state, "no X value found", "Z case", [&] {
    variables.storedZText = windows.z;
    static_cast<void>(evaluateForDisplay(formula));  // the window shows the formula with Z first
    static_cast<void>(evaluateForDisplay(formula));
    solveOnce(s);
  });
}
BENCHMARK(BM_SolveFieldHoldingUnknownWithZ)->Unit(benchmark::kMillisecond);

// The same fields in the programmer's window's integer mode (4 bytes, signed): 2X never meets 1,
// the direct pass runs all its 700 rounds around X = 0.5, and the reciprocal pass ends at its first
// probe, where 2X is 0: "wanted value is imaginary" after some 700 probes.
void BM_SolveFieldHoldingUnknownInteger(benchmark::State& state) {
  startFieldCase("Y*2", "1");
  engine.intFormat.width = 4;
  const RegressionSeam s = seam();
  timeSolves(state, "wanted value is imaginary", "integer case", [&] { solveOnce(s); });
}
BENCHMARK(BM_SolveFieldHoldingUnknownInteger)->Unit(benchmark::kMillisecond);

}  // namespace
