// Opening the tool windows, each at most once: a second press brings the open one forward.
#include "window/tool_windows.h"

#include "platform/window_system.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "solver/regression.h"
#include "window/main_window_state.h"
#include "window/regression_window.h"

namespace {

// The keys stay in the calculator, so a screen reader would not hear of the window otherwise.
void tellOpened(Window toolWindow) {
  if (toolWindow != kNoWindow) announce(mainState.mainWindow, windowText(toolWindow, 0));
}

}  // namespace

void openScientificWindow() {
  if (mainState.scientificWindow != kNoWindow)
    bringToTop(mainState.scientificWindow);
  else
    loadDialog(kScientificDialog, scientificWindowProcedure, mainState.mainWindow);
  tellOpened(mainState.scientificWindow);
}

void openProgrammersWindow() {
  if (mainState.programmersWindow != kNoWindow)
    bringToTop(mainState.programmersWindow);
  else
    loadDialog(kProgrammersDialog, programmersWindowProcedure, mainState.mainWindow);
  tellOpened(mainState.programmersWindow);
}

void openRegressionWindow() {
  if (mainState.regressionWindow != kNoWindow) {
    setFocus(mainState.regressionWindow, RegressionTargetField);
    tellOpened(mainState.regressionWindow);
    return;
  }
  loadDialog(kRegressionDialog, regressionWindowProcedure, mainState.mainWindow);
  tellOpened(mainState.regressionWindow);
}



