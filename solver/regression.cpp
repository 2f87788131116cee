// The Regression window's commands.
#include "solver/regression.h"

#include <cstdio>

#include "engine/engine_state.h"
#include "engine/formula.h"
#include "engine/variables.h"
#include "present/output_formats.h"
#include "solver/solver.h"

namespace {

// Runs the Regression window's commands: the control id picks a row here, whose letter and field
// identify the unknown for the whole run. Both formulas are then substituted as a check, and if a
// solve button was pressed and engine.errorText is still empty, the solver runs and its result
// goes to the unknown's field. The steps pass their state through the shared engine, variables and
// solver objects, so their order matters.
struct SolveButton {
  int control;
  char letter;
  int field;
};
constexpr SolveButton kSolveButtons[] = {
    {RegressionSolveV, 'V', FieldV}, {RegressionSolveW, 'W', FieldW},
    {RegressionSolveX, 'X', FieldX}, {RegressionSolveY, 'Y', FieldY},
};

const SolveButton* solveButton(int controlId) {
  for (const SolveButton& b : kSolveButtons)
    if (b.control == controlId) return &b;
  return nullptr;
}

std::string readMainField(int field) {
  const VariableSeam& seam = hooks.variables;
  return seam.readField ? seam.readField(field, seam.context) : std::string();
}

void show(const RegressionSeam& seam, const std::string& text) {
  if (seam.showMessage) seam.showMessage(text, seam.context);
}

void setWait(int on) {
  if (hooks.setWaitPointer) hooks.setWaitPointer(on != 0);
}

}  // namespace

// The first snprintf only measures: at precision 2, 1.5 gives n = 4, so the buffer gets 5
// characters for "1.50" and its terminating null, which pop_back removes. A negative n counts as 0
// and yields an empty string.
std::string solutionText(long double x) {
  const int n = std::snprintf(nullptr, 0, "%0.*Lf", present.precision, x);
  std::string text(static_cast<std::size_t>(n > 0 ? n : 0) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%0.*Lf", present.precision, x);
  text.pop_back();
  return text;
}

void runRegressionCommand(int controlId, const RegressionSeam& seam) {
  const SolveButton* button = solveButton(controlId);
  if (!button && controlId != RegressionEquals) return;

  variables.wantedLetter = 0;
  if (button) {
    variables.solverUnknownField = button->field;
    variables.wantedLetter = button->letter;
    variables.solverProbeText = readMainField(button->field);  // the start value
  } else if (resultAsFormula() && seam.setTarget) {
    seam.setTarget(present.resultFormulaText, seam.context);
  }
  show(seam, "");
  engine.errorText.clear();
  variables.wantedLetterSeen = false;

  // Both formulas are substituted once, for the checks.
  variables.substitutionDepth = 0;
  // engine.formulaText holds both formulas in turn; the target goes last because evaluateFormula
  // below reads what its substitution leaves there.
  engine.formulaText = solver.formulaFieldText;
  substituteVariables();
  solver.targetText = seam.readTarget ? seam.readTarget(seam.context) : std::string();
  engine.formulaText = solver.targetText;
  substituteVariables();

  if (variables.substitutionDepth > kRecursionLimit) {
    engine.errorText = chooseText("! recursion", "! rekursiv");
  } else if (!variables.wantedLetterSeen) {
    if (button) {
      engine.errorText = chooseText("X in entry field missing", "X im Eingabefeld fehlt");
      // Both language texts start with X as a placeholder: for RegressionSolveW the message
      // becomes "W in entry field missing".
      engine.errorText[0] = button->letter;
    }
  } else if (engine.errorText.empty()) {
    static_cast<void>(evaluateFormula(engine.formulaText, 1));  // only for its faults: the target's own messages
  }
  show(seam, engine.errorText);

  if (button && engine.errorText.empty()) {
    solver.solveInProgress = 1;
    setWait(1);
    const long double x = solveForUnknown();
    setWait(0);
    solver.solveInProgress = 0;
    // The solve reports failure through errorText; x is then dropped and the unknown's field is
    // not written.
    if (!engine.errorText.empty()) {
      show(seam, engine.errorText);
    } else {
      variables.solverProbeText = solutionText(x);
      if (seam.setUnknownField) seam.setUnknownField(button->field, variables.solverProbeText, seam.context);
    }
  }
  variables.solverUnknownField = 0;
}
