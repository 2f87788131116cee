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
  long fieldReads = 0;  // each probe of the slow case reads the Y field once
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
  variables.seam.readField = [](int id, void*) {
    ++windows.fieldReads;
    return std::string(id == FieldY ? "0" : "");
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
  const long probes = windows.fieldReads - 1;  // the checks read Y once too
  for (auto _ : state) solveOnce(s);
  state.counters["probes"] = static_cast<double>(probes);
}
BENCHMARK(BM_SolveSlowest)->Unit(benchmark::kMillisecond);

}  // namespace
