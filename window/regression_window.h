// The Regression window: a target, four buttons that solve the main formula for V, W, X or Y,
// and a box for the messages. The solution goes into the unknown's field of the main window.
#pragma once

#include "platform/window_system.h"
#include "resources/regression_ids.h"

int regressionWindowProcedure(Window window, const Message& message);
