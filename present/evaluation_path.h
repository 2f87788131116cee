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
// empty when the engine refused the formula. (engine.formulaText need not hold it: a result that
// is one computed value is formatted from the value itself.)
const std::string& lastValueText();

// The Z rule, the same for every caller: the formula is evaluated; a Z field that holds a text
// the evaluation did not use is emptied; and when the Z field holds a text then, the formula is
// evaluated again, now with Z in use. A caller hands over how it evaluates and shows the formula
// and how its Z field is read and emptied.
struct ZFieldSteps {
  void (*evaluate)(void* context) = nullptr;
  std::string (*readZField)(void* context) = nullptr;
  void (*emptyZField)(void* context) = nullptr;
  void* context = nullptr;
};

// True after an evaluation that did not meet Z while the Z field holds a text.
bool zFieldUnused();

// The formula or a variable field changed.
void evaluateWithZRule(const ZFieldSteps& steps);

// The Z field changed: its text is stored, and the formula evaluated again when there is one.
void zFieldChanged(const ZFieldSteps& steps);

// The warnings line of the last evaluation: "var overflow, calc overflow" and so on.
std::string warningsLine();
