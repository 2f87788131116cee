// The about dialog: what the calculator is, the way into the help, and German for an English user.
#pragma once

#include "resources/about_ids.h"

// Runs the dialog modally, owned by the main window; returns when it is closed.
void showAboutDialog();
