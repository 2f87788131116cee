// The tool windows that the main window's buttons open.
#pragma once

void openScientificWindow();
void openProgrammersWindow();
void openRegressionWindow();
