// The program's start and end: the window system, the crash guard, the settings' start values,
// the command line, and the main window as the main loop.
#pragma once

// Returns the exit code: 0 after a normal end, 1 when there is no display.
int runNumora(int argc, char** argv);
