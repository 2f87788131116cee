// The one evaluation path from a formula text to the shown result: substitute the variables,
// refuse bit operators outside integer mode, stop a runaway substitution, evaluate, format.
// The main window and the command line both call it, so both always show the same.
#pragma once

#include <string>

// Evaluates `formula` with the current settings and variable seam. 1 when the result is in
// present.resultText; 0 when the message is in engine.errorText (resultText is left as it was).
// The warning counters and the substitution depth are reset first.
int evaluateForDisplay(const std::string& formula);

// The engine's value text of the last evaluation that got past the engine, before formatting;
// empty when the engine refused the formula.
const std::string& lastValueText();

// The warnings line of the last evaluation: "var overflow, calc overflow" and so on.
std::string warningsLine();
