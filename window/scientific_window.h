// The scientific-functions window: its buttons go to the main window, which wraps or types; its
// check box is the angle mode.
#pragma once

#include "platform/window_system.h"
#include "resources/scientific_ids.h"

int scientificWindowProcedure(Window window, const Message& message);
