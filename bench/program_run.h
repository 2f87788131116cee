// What the benchmarks that run the whole calculator in their own process share: a folder of its
// own for each run (the window saves its history and settings as it closes, and must not do so
// where the benchmark was started), the program's command line, and one window system for all of
// a file's benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/startup.h"
#include "platform/driver.h"
#include "platform/window_system.h"

// Runs `body` in a fresh folder under /tmp, which is the working folder, XDG_CONFIG_HOME and
// XDG_STATE_HOME meanwhile; the folder is removed afterwards.
template <typename Body>
void inFolderOfItsOwn(benchmark::State& state, Body body) {
  char made[] = "/tmp/numora-bench-XXXXXX";
  if (!mkdtemp(made)) {
    state.SkipWithError("no folder of its own");
    return;
  }
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(made);
  setenv("XDG_CONFIG_HOME", made, 1);
  setenv("XDG_STATE_HOME", made, 1);
  body();
  std::filesystem::current_path(started);
  std::filesystem::remove_all(made);
}

// One run of the calculator with these arguments behind its name, driven by `script`.
inline void runProgram(const std::vector<std::string>& arguments, void (*script)(void*)) {
  std::vector<std::string> storage = {"numora"};
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : storage) argv.push_back(a.data());
  argv.push_back(nullptr);
  driverReset();
  driverSetScript(script, nullptr);
  runNumora(static_cast<int>(storage.size()), argv.data());
}

// The main of such a benchmark: offscreen unless a display is given; one window system for every
// benchmark of the file.
inline int runBenchmarksOnWindowSystem(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  std::string reason;
  if (!startWindowSystem(argc, argv, reason)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  endWindowSystem();
  return 0;
}
