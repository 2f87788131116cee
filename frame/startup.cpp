// Start-up.
#include "frame/startup.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/hooks.h"
#include "engine/variables.h"
#include "frame/command_line.h"
#include "frame/crash_guard.h"
#include "frame/settings.h"
#include "platform/window_system.h"
#include "present/output_formats.h"
#include "solver/solver.h"
#include "window/history.h"
#include "window/main_window.h"
#include "window/main_window_state.h"
#include "window/recalculation.h"

namespace {

// The start values of every setting, before the saved ones and the command line.
void setDefaults() {
  resetEngine();
  resetPresent();
  resetVariables();
  resetSolver();
  resetHistory();
  resetMainWindowState();
}

}  // namespace

int runNumora(int argc, char** argv) {
  std::string reason;
  if (!startWindowSystem(argc, argv, reason)) {
    std::fprintf(stderr, "numora: %s\n", reason.c_str());
    return 1;
  }
  installFaultTrap();
  // A file-size limit then fails the write of a save, which leaves the old file whole, instead
  // of ending the program in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  setDefaults();
  // the engine and the formats reach the user and the main window's fields through these alone
  hooks.divisionBeep = beep;
  hooks.setWaitPointer = setWaitPointer;
  hooks.variables = mainWindowVariableSeam();
  loadSettings();
  mainState.saveSettingsOnClose = saveSettings;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  parseCommandLine(arguments);
  runDialog(kMainDialog, mainWindowProcedure);
  endWindowSystem();
  return 0;
}
