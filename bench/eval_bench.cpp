// From formula text to result text, as the window runs it after every keystroke: the typical
// formulas, a formula near the field's size, and the slowest fraction search.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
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

// Long formulas: n terms of one kind, as a text of about 1 KB, 64 KB or 1 MB.
std::string repeated(const std::string& term, std::size_t bytes, long& terms) {
  std::string formula;
  terms = 0;
  while (formula.size() + term.size() + 1 <= bytes) {
    if (terms++ > 0) formula += '+';
    formula += term;
  }
  return formula;
}

void BM_LongFormula(benchmark::State& state, const char* term) {
  startSettings();
  long terms = 0;
  const std::string formula = repeated(term, static_cast<std::size_t>(state.range(0)), terms);
  // sin(1) is 0.0175 (degrees); its sum is checked by the value of one term times their number
  present.precision = 0;
  const double each = std::string(term) == "sin(1)" ? 0.017452406437283512 : 1.0;
  const std::string shown = std::to_string(static_cast<long long>(each * static_cast<double>(terms) + 0.5));
  if (!showsExpected(state, formula, shown)) return;
  timeDisplay(state, formula);
  state.SetLabel(std::to_string(formula.size()) + " characters, " + std::to_string(terms) + " terms");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(formula.size()));
}
BENCHMARK_CAPTURE(BM_LongFormula, bracketedOnes, "(1)")->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongFormula, ones, "1")->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LongFormula, sines, "sin(1)")->RangeMultiplier(8)->Range(1 << 10, 1 << 20)->Unit(benchmark::kMillisecond);

// n brackets around one number.
void BM_NestedBrackets(benchmark::State& state) {
  startSettings();
  const auto depth = static_cast<std::size_t>(state.range(0));
  const std::string formula = std::string(depth, '(') + "1" + std::string(depth, ')');
  if (!showsExpected(state, formula, "1.0000")) return;
  timeDisplay(state, formula);
}
BENCHMARK(BM_NestedBrackets)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The slowest fraction search as numora-eval runs it: the program itself (the one built beside
// this benchmark) with 100 lines of Pi on standard input, in fraction a b/c at precision 16.
void BM_FractionInNumoraEval(benchmark::State& state) {
  constexpr int kLines = 100;
  const std::string command = "for i in $(seq " + std::to_string(kLines) + "); do echo Pi; done | '" NUMORA_EVAL
                              "' --format 'fraction a b/c' --precision 16";
  for (auto _ : state) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
      state.SkipWithError("popen failed");
      return;
    }
    std::string out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    std::string expected;
    for (int i = 0; i < kLines; ++i) expected += "error: correct fraction not found\n";
    if (out != expected) {
      state.SkipWithError(("numora-eval printed '" + out.substr(0, 60) + "'").c_str());
      return;
    }
  }
  state.counters["search"] = benchmark::Counter(kLines, benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_FractionInNumoraEval)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
