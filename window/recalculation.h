// The recalculation cycle: whenever the formula, a variable or a setting that changes the result
// is touched, the formula is evaluated and the result or the message is shown; with the Z
// bookkeeping, autoclip, the minimized title, the warnings line and the undo snapshots.
#pragma once

#include "engine/hooks.h"

void recalculate();
// Says the last recalculation's result or message to a screen reader, at the news timer.
void tellNews();
void undoTick();
void undo();

// The main window's fields as the variable substitution reads and sets them.
VariableSeam mainWindowVariableSeam();
