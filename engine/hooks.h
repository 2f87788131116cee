// The one way the engine and the formats reach outside themselves: the user's speaker and
// pointer, and the caller's variable fields. The program sets the record once at start-up;
// numora-eval and the tests set their own. A null hook does nothing.
#pragma once

#include <string>

// What setting the Z field to the text it already holds sets off. A solve's probes would do it
// again and again (nothing else sets the field while a solve runs), so the solver asks.
enum class ZFieldEcho {
  Unknown,    // the solver calls setZField every time, as the substitution does
  Quiet,      // nothing: the field compares its text, as an entry field does
  Evaluates,  // when the text is not empty, the change handling evaluates the main formula for
              // display (evaluateForDisplay of the formula the solver has in formulaFieldText)
};

struct VariableSeam {
  // The current text of a variable field (less than kZFieldLimit characters).
  std::string (*readField)(int fieldId, void* context) = nullptr;
  // Sets the Z field; the caller's change handling may evaluate again before it returns.
  void (*setZField)(const std::string& text, void* context) = nullptr;
  ZFieldEcho zFieldEcho = ZFieldEcho::Unknown;  // what setZField does with the field's own text
  void* context = nullptr;
};

struct EngineHooks {
  // The speaker beep of the corrected division.
  void (*divisionBeep)(int frequency, int milliseconds) = nullptr;
  // The wait pointer around the fraction search and the solve, or the arrow again.
  void (*setWaitPointer)(bool on) = nullptr;
  // V, W, X, Y and Z as the variable substitution reads and the Z bookkeeping sets them.
  VariableSeam variables;
};

extern EngineHooks hooks;
