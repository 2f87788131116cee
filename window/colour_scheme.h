// Colour schemes: the colour file named on the command line applied at start, the tool windows'
// colours kept until they open and taken back when they close, the file rewritten at the end when
// the user may have changed colours.
#pragma once

#include <vector>

#include "platform/window_system.h"
#include "files/colour_file.h"

void loadColourFile();
// Takes the colours of every open tool window first: they are the user's latest.
void saveColourFile();
// A tool window's colours: applied when it opens, collected when it closes.
void applyColourGroup(Window window, int group);
void collectColourGroup(Window window, int group);
