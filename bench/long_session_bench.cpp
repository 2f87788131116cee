// Memory over a long session, on the Qt backend (offscreen unless a display is given): round after
// round the whole text of a field is selected and replaced by a paste of a long formula (two of
// them by turns, so that every paste changes the text), then edited by four keystrokes. The
// resident set (VmRSS) is read at the start and after 1,000, 10,000 and 20,000 rounds: a memory
// that is bounded stops growing, one that is not grows with every round.
#include <benchmark/benchmark.h>


#include <fstream>
#include <string>
#include <vector>

#include "bench/program_run.h"
#include "platform/driver.h"
#include "resources/main_ids.h"
#include "window/main_window_state.h"

namespace {

constexpr long kRounds = 20000;
constexpr long kCheckpoints[] = {1000, 10000, 20000};
// A session that grows past this is stopped there, not run to the end.
constexpr long kGiveUpKilobytes = 1536L * 1024;

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word)
    if (word == "VmRSS:") {
      long kilobytes = 0;
      status >> kilobytes;
      return kilobytes;
    }
  return 0;
}

// "d+d+...+d" of about `length` characters.
std::string sumOf(char digit, std::size_t length) {
  std::string formula(1, digit);
  while (formula.size() + 2 <= length) formula += std::string("+") + digit;
  return formula;
}

struct Session {
  benchmark::State* state = nullptr;
  int field = FormulaField;
  std::size_t length = 6000;  // of the pasted formula
  bool ticks = false;         // the main timer ticks three times after each round
};
Session session;

void rounds(void*) {
  benchmark::State& state = *session.state;
  const Window w = driverFindWindow(kMainDialog);
  const std::string formulas[] = {sumOf('1', session.length), sumOf('2', session.length)};
  const long start = residentKilobytes();
  state.counters["start_MB"] = static_cast<double>(start) / 1024;
  long done = 0;
  for (auto _ : state) {
    for (const long checkpoint : kCheckpoints) {
      for (; done < checkpoint; ++done) {
        copyToClipboard(formulas[done % 2]);
        driverClick(w, session.field);
        driverPressChord("Ctrl+A");
        driverPaste(w, session.field);
        driverType(w, session.field, "+34");  // and the 4 taken back: a formula without an error
        driverKey(w, session.field, Key::Backspace);
        if (session.ticks)
          for (int t = 0; t < 3; ++t) driverTick(w, kMainTimer);
        if (done % 100 == 0 && residentKilobytes() > kGiveUpKilobytes) break;
      }
      const long now = residentKilobytes();
      state.counters["rounds_done"] = static_cast<double>(done);
      state.counters["after_" + std::to_string(checkpoint) + "_MB"] = static_cast<double>(now) / 1024;
      if (done < checkpoint) break;
    }
  }
  if (windowText(w, session.field).size() < session.length / 2) state.SkipWithError("the pastes did not arrive");
}

void runSession(benchmark::State& state, int field, std::size_t length, bool ticks, const char* argument) {
  inFolderOfItsOwn(state, [&] {
    session = {&state, field, length, ticks};
    std::vector<std::string> arguments;
    if (argument) arguments.push_back(argument);
    runProgram(arguments, rounds);
  });
}

// A 6 KB formula into the formula field; the same with the timer running, so that the
// calculator's own undo notes the formulas as they stand.
void BM_PastesIntoFormula(benchmark::State& state) { runSession(state, FormulaField, 6000, false, nullptr); }
void BM_PastesIntoFormulaTicking(benchmark::State& state) { runSession(state, FormulaField, 6000, true, nullptr); }
// A formula of 2,999 characters (the X field holds 3,000) into X, which the formula uses.
void BM_PastesIntoX(benchmark::State& state) { runSession(state, XField, 2999, false, "input:X*2"); }

BENCHMARK(BM_PastesIntoFormula)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PastesIntoFormulaTicking)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PastesIntoX)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksOnWindowSystem(argc, argv); }
