// Opening the tool windows. The scientific-functions and programmer's windows and button help are
// not part of this version yet: their buttons say so in the status line instead of doing nothing.
#include "window/tool_windows.h"

#include <string>

#include "engine/engine_state.h"
#include "platform/window_system.h"
#include "solver/regression.h"
#include "window/main_window_state.h"
#include "window/regression_window.h"

namespace {

void notAvailable(const char* english, const char* german) {
  engine.errorText = chooseText(english, german);
  setWindowText(mainState.mainWindow, StatusLine, engine.errorText);
}

}  // namespace

void openScientificWindow() {
  notAvailable("functions window not in this version", "Funktionsfenster fehlt in dieser Version");
}

void openProgrammersWindow() {
  notAvailable("programmer's window not in this version", "Programmiererfenster fehlt in dieser Version");
}

void openRegressionWindow() {
  if (mainState.regressionWindow != kNoWindow) {
    setFocus(mainState.regressionWindow, RegressionTargetField);
    return;
  }
  loadDialog(kRegressionDialog, regressionWindowProcedure, mainState.mainWindow);
}

void startButtonHelp() { notAvailable("button help not in this version", "Knopfhilfe fehlt in dieser Version"); }
