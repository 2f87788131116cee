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
  // An open window only comes forward: "reg" gives the keys back to the main window at once, and a
  // window activated just before that would take them from it when the window manager answers.
  if (mainState.regressionWindow != kNoWindow) {
    bringToTop(mainState.regressionWindow);
    tellOpened(mainState.regressionWindow);
    return;
  }
  loadDialog(kRegressionDialog, regressionWindowProcedure, mainState.mainWindow);
  tellOpened(mainState.regressionWindow);
}



