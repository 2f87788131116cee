// The tool windows that the main window's buttons open, and button help.
#pragma once

void openScientificWindow();
void openProgrammersWindow();
void openRegressionWindow();
void startButtonHelp();
