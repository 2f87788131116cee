// From formula text to result text, as the window runs it after every keystroke: the typical
// formulas, a formula near the field's size, and the slowest fraction search.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine_state.h"
#include "engine/variables.h"
#include "present/evaluation_path.h"
#include "present/output_formats.h"

namespace {

// The program's start settings: normal (dot), precision 4, degrees, floating-point mode.
void startSettings(int format = NormalDot, int precision = 4) {
  resetEngine();
  resetPresent();
  resetVariables();
  present.outputFormat = format;
  present.precision = precision;
}

// Checks the result once, outside the timed loop; a benchmark of a wrong result means nothing.
bool showsExpected(benchmark::State& state, const std::string& formula, const std::string& shown) {
  present.resultText.clear();
  if (evaluateForDisplay(formula) && present.resultText == shown) return true;
  state.SkipWithError(("'" + formula.substr(0, 40) + "' shows '" + present.resultText + "', error '" +
                       engine.errorText + "'; expected '" + shown + "'")
                          .c_str());
  return false;
}

void timeDisplay(benchmark::State& state, const std::string& formula) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluateForDisplay(formula));
    benchmark::DoNotOptimize(present.resultText.data());
  }
}

void BM_Display(benchmark::State& state, const char* formula, const char* shown) {
  startSettings();
  if (!showsExpected(state, formula, shown)) return;
  timeDisplay(state, formula);
}

BENCHMARK_CAPTURE(BM_Display, short, "2+3*4", "14.0000");
BENCHMARK_CAPTURE(BM_Display, tenOperators, "1+2-3*4/5+6*7-8/9+10*11", "151.7111");
BENCHMARK_CAPTURE(BM_Display, nestedBrackets, "((1+2)*(3-(4/(5+6))))*((7+8)/(9-(1+2)))", "19.7727");
BENCHMARK_CAPTURE(BM_Display, functions, "sin(30)+sqrt(2)*ln(10)", "3.7563");

// 1166 terms of "1.5*2+" and a closing number: 7,000 characters, 2,332 operators.
std::string longFormula() {
  std::string formula;
  for (int i = 0; i < 1166; ++i) formula += "1.5*2+";
  formula += "1234";
  return formula;
}

void BM_Display7000Characters(benchmark::State& state) {
  startSettings();
  const std::string formula = longFormula();
  if (formula.size() != 7000) {
    state.SkipWithError("the long formula is not 7,000 characters");
    return;
  }
  if (!showsExpected(state, formula, "4732.0000")) return;
  timeDisplay(state, formula);
  state.SetLabel("2,332 operators");
}
BENCHMARK(BM_Display7000Characters)->Unit(benchmark::kMillisecond);

// The fraction search tries all 200,001 denominators when none is close enough: Pi at
// precision 16 has no fraction with a denominator up to 200,002 that matches to 10^-16.
void BM_FractionNotFound(benchmark::State& state) {
  startSettings(FractionMixed, 16);
  present.resultText = "previous";
  const bool shown = evaluateForDisplay("Pi");
  if (shown || engine.errorText != "correct fraction not found" || present.resultText != "previous") {
    state.SkipWithError(("Pi as a fraction gave '" + present.resultText + "', error '" + engine.errorText +
                         "'; expected the search to fail")
                            .c_str());
    return;
  }
  timeDisplay(state, "Pi");
}
BENCHMARK(BM_FractionNotFound)->Unit(benchmark::kMicrosecond);

}  // namespace
