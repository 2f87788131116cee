// Solving for an unknown as the Regression window's button runs it: a typical solve, and the
// slowest one, where both passes run all their rounds and fail.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine_state.h"
#include "engine/variables.h"
#include "present/output_formats.h"
#include "solver/regression.h"
#include "solver/solver.h"

namespace {

struct Windows {
  std::string target, message, solution;
  std::string y = "0";  // the Y field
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
  hooks.variables.readField = [](int id, void*) { return id == FieldY ? windows.y : std::string(); };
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

}  // namespace
