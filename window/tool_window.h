// What every tool window does as it opens and closes, said once for the record of each
// (kToolWindows in window/main_window_state.h).
#pragma once

#include "platform/window_system.h"
#include "window/main_window_state.h"

// Opens it, owned by the main window, at most once: a second press brings the open one forward.
// Either way a screen reader hears its title: the keys stay in the calculator.
void openToolWindow(const ToolWindow& tool, DialogProcedure procedure);
// At its start (MsgInitDialog): its handle kept, no maximize, the colours of its group (when a
// colour file was named) and the shortcuts' tool tips.
void startToolWindow(const ToolWindow& tool, Window window);
// At its close (MsgClose), before it is dismissed: its colours taken back into its group, its
// handle forgotten.
void endToolWindow(const ToolWindow& tool, Window window);
// When it is destroyed (the program ends): its handle forgotten; false when it was not the open one.
bool forgetToolWindow(const ToolWindow& tool, Window window);
// The end of a tool window that needs nothing more: MsgClose ends it (endToolWindow) and dismisses
// it, MsgDestroy forgets it; 1 for those, 0 for any other message (the backend's default).
int toolWindowEnds(const ToolWindow& tool, Window window, const Message& message);
