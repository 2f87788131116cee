// Opening the tool windows, each at most once: a second press brings the open one forward. Button
// help is not part of this version yet: its button says so in the status line instead of doing
// nothing.
#include "window/tool_windows.h"

#include <string>

#include "engine/engine_state.h"
#include "platform/window_system.h"
#include "solver/regression.h"
#include "window/main_window_state.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "window/regression_window.h"

namespace {

void notAvailable(const char* english, const char* german) {
  engine.errorText = chooseText(english, german);
  setWindowText(mainState.mainWindow, StatusLine, engine.errorText);
}

}  // namespace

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

// The colour file comes with the colour schemes; until then a window keeps its template's colours.
void applyWindowColours(Window) {}
void collectWindowColours(Window) {}

// Button help comes with the help files; until then help mode is never switched on.
void explainControl(int) {}

void startButtonHelp() { notAvailable("button help not in this version", "Knopfhilfe fehlt in dieser Version"); }
