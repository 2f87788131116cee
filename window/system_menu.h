// What the commands of the main window's menu do.
#pragma once

#include "window/menu_entries.h"

// A command of the menu carried out; false for any other id. The command goes on to the main
// window's own handling afterwards (button help explains it).
bool handleSystemMenuCommand(int id);
