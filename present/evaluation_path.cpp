// The shared evaluation path of the recalculation.
#include "present/evaluation_path.h"

#include <iterator>

#include "engine/engine_state.h"
#include "engine/formula.h"
#include "engine/operators.h"
#include "engine/text_primitives.h"
#include "engine/variables.h"
#include "present/output_formats.h"

namespace {

// The value text of the last evaluation; when the engine handed its value over as it is, the
// text is printed only when it is asked for.
std::string valueOfLastEvaluation;
bool valueTextPending = false;
ExtReal heldValue = 0;

// The words of each Warning on the warnings line.
constexpr MessagePair kWarningWords[] = {
    {"var overflow", "Var \x9A" "berlauf"},
    {"var truncate", "Var Abrundung"},
    {"calc overflow", "Rech \x9A" "berlauf"},
    {"calc underflow", "Rech Underflow"},
};
static_assert(std::size(kWarningWords) == kWarningCount);

bool holdsBitOperator(const std::string& text) {
  for (char c : text)
    if (isBitOperatorChar(c)) return true;
  return false;
}

}  // namespace

int evaluateForDisplay(const std::string& formula) {
  const bool insideAnotherEvaluation = variables.zFieldUpdating;
  variables.substitutionDepth = 0;
  variables.zSeen = false;
  for (int& counter : engine.warningCounters) counter = 0;

  engine.formulaText = formula;
  variables.wantedLetter = 0;
  substituteVariables();  // may evaluate once more inside, when it brings the Z field up to date
  // comment contents are blank by now, so a bracketed note may hold any character
  if (engine.intFormat.width == 0 && holdsBitOperator(engine.formulaText))
    engine.errorText = bitOperatorHint();
  if (variables.substitutionDepth > kRecursionLimit) {
    engine.errorText = chooseText("! recursion", "! rekursiv");
  } else if (HeldValue held;
             engine.errorText.empty() &&
             // the evaluation this one interrupted goes on with the text that the result's
             // formatting leaves, so there the result takes the whole way through its value text
             (insideAnotherEvaluation ? evaluateFormula(engine.formulaText, 1) != 0
                                      : evaluateFormulaHeld(engine.formulaText, held) != 0)) {
    if (held.held) {
      heldValue = held.value;
      valueTextPending = true;
      formatValue(present.resultText, held.value);
    } else {
      valueOfLastEvaluation = engine.formulaText;
      valueTextPending = false;
      formatResult(present.resultText, engine.formulaText);
    }
    return engine.errorText.empty() ? 1 : 0;
  }
  valueOfLastEvaluation.clear();
  valueTextPending = false;
  return engine.errorText.empty() ? 1 : 0;
}

bool zFieldUnused() { return !variables.zSeen && !variables.storedZText.empty(); }

void evaluateWithZRule(const ZFieldSteps& steps) {
  steps.evaluate(steps.context);
  if (zFieldUnused()) steps.emptyZField(steps.context);
  zFieldChanged(steps);
}

void zFieldChanged(const ZFieldSteps& steps) {
  variables.storedZText = steps.readZField(steps.context);
  if (!variables.storedZText.empty()) steps.evaluate(steps.context);
}

const std::string& lastValueText() {
  if (valueTextPending) {
    valueOfLastEvaluation = valueText(heldValue);
    valueTextPending = false;
  }
  return valueOfLastEvaluation;
}

std::string warningsLine() {
  std::string line;
  for (int slot = 0; slot < kWarningCount; ++slot) {
    if (engine.warningCounters[slot] <= 0) continue;
    if (!line.empty()) line += ", ";
    line += chooseText(kWarningWords[slot]);
  }
  return line;
}
