// The main window: its start, its resizing rules, minimize and restore, the timer's duties and
// the dispatch of its notifications and commands.
#pragma once

#include "platform/window_system.h"

int mainWindowProcedure(Window window, const Message& message);
