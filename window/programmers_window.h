// The programmer's window: while it is open the calculator computes in integers of the chosen width
// and sign at precision 0.
#pragma once

#include "platform/window_system.h"
#include "resources/programmers_ids.h"

int programmersWindowProcedure(Window window, const Message& message);
