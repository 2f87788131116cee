// The recalculation cycle: whenever the formula, a variable or a setting that changes the result
// is touched, the formula is evaluated and the result or the message is shown; with the Z
// bookkeeping, autoclip, the minimized title, the warnings line and the undo snapshots.
#pragma once

#include "engine/hooks.h"

void recalculate();
// The main window's title: the program's name and version, and the history file's name when the
// command line gave one (while the window is minimized with Z in use, the cycle shows the result).
void setMainTitle();
// Says the last recalculation's result or message to a screen reader, at the news timer.
void tellNews();
// The undo button's snapshots: a formula that stood error-free for three ticks is kept.
void undoTick();

// The main window's fields as the variable substitution reads and sets them.
VariableSeam mainWindowVariableSeam();
