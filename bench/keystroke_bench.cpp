// One keystroke in the formula field of the main window: from the typed character through the
// field's notification, the whole recalculation cycle and the result field to the window drawn
// again. On the headless backend nothing is drawn; on Qt (offscreen unless a display is given)
// the same turn is measured beside a bare line edit holding the same text (bare_line_edit.cpp).
#include <benchmark/benchmark.h>


#include <string>

#include "bench/keystroke_texts.h"
#include "bench/program_run.h"
#include "platform/driver.h"
#include "window/main_window_state.h"

namespace {

benchmark::State* running = nullptr;

void typeAndErase(void*) {
  benchmark::State& state = *running;
  const int characters = static_cast<int>(state.range(0));
  const Window w = driverFindWindow(kMainDialog);
  if (characters == kShortFormula) {
    driverType(w, FormulaField, keystrokeFormula(characters));
  } else {
    setWindowText(w, FormulaField, keystrokeFormula(characters));
    driverKey(w, FormulaField, Key::End);
  }
  driverDrawChanges();
  if (windowText(w, ResultField) != keystrokeResult(characters)) {
    state.SkipWithError(("the formula shows '" + windowText(w, ResultField) + "'").c_str());
    return;
  }
  // two keystrokes a turn, each drawn: a digit typed at the end, and deleted again; each changes
  // the result
  for (auto _ : state) {
    driverType(w, FormulaField, "1");
    driverDrawChanges();
    driverKey(w, FormulaField, Key::Backspace);
    driverDrawChanges();
  }
  if (windowText(w, ResultField) != keystrokeResult(characters)) state.SkipWithError("the turn changed the result");
  state.SetItemsProcessed(2 * static_cast<long>(state.iterations()));
}

void BM_Keystroke(benchmark::State& state) {
  running = &state;
  inFolderOfItsOwn(state, [] { runProgram({}, typeAndErase); });
}
BENCHMARK(BM_Keystroke)->ArgName("characters")->Arg(kShortFormula)->Arg(kLongFormula)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksOnWindowSystem(argc, argv); }
