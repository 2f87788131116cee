// What the headless backend shows its own tests beyond the driver: the cursor and the selection of
// an entry field, which no call of the window-system layer sets or reads (a user selects with the
// mouse).
#pragma once

#include "platform/window_system.h"

// Selects the characters between `anchor` and `cursor` (both clamped to the text); the cursor
// stands at `cursor`. Equal positions place the cursor without a selection.
void headlessSelect(Window window, int id, int anchor, int cursor);
// -1 when the control is not an entry field.
int headlessCursor(Window window, int id);
int headlessAnchor(Window window, int id);
