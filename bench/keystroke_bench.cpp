// One keystroke in the formula field of the main window on the headless backend: from the typed
// character to the shown result, through the field's notification and the whole cycle.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "frame/startup.h"
#include "platform/driver.h"
#include "window/main_window_state.h"

namespace {

benchmark::State* running = nullptr;

void typeAndErase(void*) {
  benchmark::State& state = *running;
  const Window w = driverFindWindow(kMainDialog);
  driverType(w, FormulaField, "2+3*4-1/8");
  if (windowText(w, ResultField) != "13.8750") {
    state.SkipWithError(("the formula shows '" + windowText(w, ResultField) + "'").c_str());
    return;
  }
  // two keystrokes a turn: the last digit deleted, and typed again
  for (auto _ : state) {
    driverKey(w, FormulaField, Key::Backspace);
    driverType(w, FormulaField, "8");
  }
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
  driverReset();
  driverSetScript(typeAndErase, nullptr);
  char name[] = "numora";
  char* argv[] = {name, nullptr};
  runNumora(1, argv);
  std::filesystem::current_path(started);
  std::filesystem::remove_all(made);
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

}  // namespace
