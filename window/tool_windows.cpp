// Opening the tool windows, each at most once: a second press brings the open one forward.
#include "window/tool_windows.h"

#include "platform/window_system.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "solver/regression.h"
#include "window/main_window_state.h"
#include "window/regression_window.h"

void openScientificWindow() {
  if (mainState.scientificWindow != kNoWindow)
    bringToTop(mainState.scientificWindow);
  else
    loadDialog(kScientificDialog, scientificWindowProcedure, mainState.mainWindow);
}

void openProgrammersWindow() {
  if (mainState.programmersWindow != kNoWindow)
    bringToTop(mainState.programmersWindow);
  else
    loadDialog(kProgrammersDialog, programmersWindowProcedure, mainState.mainWindow);
}

void openRegressionWindow() {
  if (mainState.regressionWindow != kNoWindow) {
    setFocus(mainState.regressionWindow, RegressionTargetField);
    return;
  }
  loadDialog(kRegressionDialog, regressionWindowProcedure, mainState.mainWindow);
}



