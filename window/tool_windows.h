// The tool windows that the main window's buttons open, and button help.
#pragma once

#include "platform/window_system.h"

void openScientificWindow();
void openProgrammersWindow();
void openRegressionWindow();
void startButtonHelp();

int scientificWindowProcedure(Window window, const Message& message);
int programmersWindowProcedure(Window window, const Message& message);

// A control pressed or clicked while button help is on.
void explainControl(int id);
