// Opening the tool windows, each at most once: a second press brings the open one forward.
#include "window/tool_windows.h"

#include "window/programmers_window.h"
#include "window/regression_window.h"
#include "window/scientific_window.h"
#include "window/tool_window.h"

void openScientificWindow() { openToolWindow(kScientificTool, scientificWindowProcedure); }
void openProgrammersWindow() { openToolWindow(kProgrammersTool, programmersWindowProcedure); }
void openRegressionWindow() { openToolWindow(kRegressionTool, regressionWindowProcedure); }
