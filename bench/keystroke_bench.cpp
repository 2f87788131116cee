// One keystroke in the formula field of the main window: from the typed character through the
// field's notification, the whole recalculation cycle and the result field to the window drawn
// again. On the headless backend nothing is drawn; on Qt (offscreen unless a display is given)
// the same turn is measured beside a bare line edit holding the same text (bare_line_edit.cpp).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/keystroke_texts.h"
#include "frame/startup.h"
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
  // The window saves its history file as it closes: in a folder of its own, not where the
  // benchmark was started.
  char made[] = "/tmp/numora-keystroke-XXXXXX";
  if (!mkdtemp(made)) {
    state.SkipWithError("no folder of its own");
    return;
  }
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(made);
  setenv("XDG_CONFIG_HOME", made, 1);
  setenv("XDG_STATE_HOME", made, 1);
  driverReset();
  driverSetScript(typeAndErase, nullptr);
  char name[] = "numora";
  char* argv[] = {name, nullptr};
  runNumora(1, argv);
  std::filesystem::current_path(started);
  std::filesystem::remove_all(made);
}
BENCHMARK(BM_Keystroke)->ArgName("characters")->Arg(kShortFormula)->Arg(kLongFormula)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  // one window system for every benchmark, the bare line edit's too
  std::string reason;
  if (!startWindowSystem(argc, argv, reason)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  endWindowSystem();
  return 0;
}
