// Colour schemes: the colour file named on the command line applied at start, the tool windows'
// colours kept until they open and taken back when they close, the file rewritten at the end when
// the user may have changed colours.
#pragma once

#include <vector>

#include "platform/window_system.h"
#include "files/colour_file.h"

struct MessagePair;

struct ColourState {
  // the lists of groups 2 to 4 (scientific functions, programmer's window, Regression); the main
  // window's colours live in its controls
  std::vector<ColourRecord> groups[5];
  // Why the file must be kept as it is (nullptr: it may be written): a file reported damaged or
  // too large at start holds what this run did not read, which a save would lose.
  const MessagePair* keptBecause = nullptr;
};
extern ColourState colourState;

void loadColourFile();
// Takes the colours of every open tool window first: they are the user's latest.
void saveColourFile();
// Where the colour file meets a tool window (when one was named): its group's colours applied when
// it opens, taken back into the group's list when it closes.
void applyWindowColours(Window window);
void collectWindowColours(Window window);
// A tool window's colours: applied when it opens, collected when it closes.
void applyColourGroup(Window window, int group);
void collectColourGroup(Window window, int group);
