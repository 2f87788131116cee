// The solver: a bisection over a wide fixed interval, a refinement by factors around the
// estimate, and a second pass that compares the reciprocals of the two sides.
#include "solver/solver.h"

#include <cfloat>
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "engine/formula.h"
#include "engine/number_reader.h"
#include "engine/text_primitives.h"
#include "engine/variables.h"
#include "present/output_formats.h"

SolverState solver;

void resetSolver() { solver = SolverState{}; }

namespace {

const char* imaginaryMessage() { return chooseText("wanted value is imaginary", "gesuchter Wert ist imagin\x84r"); }

// The side as substitution leaves it with `standIn` as the unknown's text, without touching the
// Z field, after a substitution that met Z (`zInUseBefore`) or one that did not; true when the
// side meets Z.
bool substituteQuietly(const std::string& formula, const std::string& standIn, std::string& text,
                       PreparedSide& side, bool zInUseBefore) {
  const VariableState saved = variables;
  const auto setZField = hooks.variables.setZField;
  hooks.variables.setZField = nullptr;
  variables.zSeen = false;
  variables.zInUse = zInUseBefore;
  variables.solverUnknownUsed = false;
  variables.wantedLetterSeen = false;
  variables.substitutionDepth = 0;
  variables.solverProbeText = standIn;
  engine.formulaText = formula;
  substituteVariables();
  const bool metZ = variables.zSeen;
  side.substitutionDepth = variables.substitutionDepth;
  side.unknownUsed = variables.solverUnknownUsed;
  side.letterSeen = variables.wantedLetterSeen;
  text = engine.formulaText;
  variables = saved;
  hooks.variables.setZField = setZField;
  return metZ;
}

// Substitutes the side twice, with two different one-character stand-ins: where the texts differ
// the unknown's value goes. True when the side meets Z.
bool prepareSide(const std::string& formula, PreparedSide& side, bool zInUseBefore) {
  side = PreparedSide{};
  const std::string savedText = engine.formulaText, savedError = engine.errorText;
  std::string zero, one;
  PreparedSide other;
  const bool metZ = substituteQuietly(formula, "0", zero, side, zInUseBefore);
  substituteQuietly(formula, "1", one, other, zInUseBefore);
  if (zero.size() == one.size()) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < zero.size(); ++i)
      if (zero[i] != one[i]) places.push_back(i);
    side.usable = prepareFormula(zero, places, side.formula) != 0;
  }
  engine.formulaText = savedText;
  engine.errorText = savedError;
  return metZ;
}

// What setZField does with the text the Z field holds, for this solve.
ZFieldEcho zFieldEcho() {
  const VariableSeam& seam = hooks.variables;
  if (!seam.setZField) return ZFieldEcho::Quiet;
  if (seam.zFieldEcho == ZFieldEcho::Evaluates && variables.storedZText.empty()) return ZFieldEcho::Quiet;
  return seam.zFieldEcho;
}

bool isProbeText(const std::string& text) {
  for (char c : text)
    if (!isDigitChar(c) && c != '.' && c != 'e' && c != '+' && c != '-') return false;
  return !text.empty();
}

// The prepared side's evaluation with what its substitution would have left.
void runPrepared(const PreparedSide& side, bool metZ) {
  variables.substitutionDepth = side.substitutionDepth;
  variables.zInUse = metZ;
  if (metZ) variables.zSeen = true;
  if (side.unknownUsed) variables.solverUnknownUsed = true;
  if (side.letterSeen) variables.wantedLetterSeen = true;
  // a failure leaves its message in errorText, which the search reads after every probe
  static_cast<void>(evaluatePrepared(side.formula, variables.solverProbeText, engine.formulaText));
}

// A side's substitution that stops at Z to bring the Z field up to date, done as setZField with
// the field's own text would do it; false when it is left to the substitution itself.
bool stopAtZQuickly(const PreparedSide& stopped) {
  if (zFieldEcho() == ZFieldEcho::Quiet) {
    // nothing happens: the side keeps its Z, and its evaluation fails on it
    if (!stopped.usable) return false;
    runPrepared(stopped, true);
    return true;
  }
  // The change handling evaluates the main formula for display, with Z in use, before the
  // substitution returns; the side's evaluation then works on the text that leaves. That is the
  // main formula (on success as a held value, or on a failure) or its value text (any other
  // success), which as a rule evaluates to itself: when it does not, the probe takes the long way.
  const PreparedSide& shown = solver.preparedFormula;
  if (!shown.usable) return false;
  int counters[kWarningCount];
  std::copy(std::begin(engine.warningCounters), std::end(engine.warningCounters), counters);
  for (int& counter : engine.warningCounters) counter = 0;
  std::string text;
  const int ok = evaluatePrepared(shown.formula, variables.solverProbeText, text);
  const std::string message = engine.errorText;
  if (ok) {
    std::string again = text;
    if (!evaluateFormula(again, 1) || again != text) {
      std::copy(std::begin(counters), std::end(counters), engine.warningCounters);
      engine.errorText = message;
      return false;
    }
  }
  if (stopped.unknownUsed) variables.solverUnknownUsed = true;
  // what the display evaluation leaves
  variables.wantedLetter = 0;
  variables.substitutionDepth = shown.substitutionDepth;
  variables.zSeen = solver.formulaMeetsZ;
  variables.zInUse = solver.formulaMeetsZ;
  if (shown.unknownUsed) variables.solverUnknownUsed = true;
  engine.formulaText = text;
  engine.errorText = ok ? std::string() : message;
  solver.zEvaluationOwed = true;
  solver.zEvaluationProbe = variables.solverProbeText;
  return true;
}

// Evaluates one side with the probe in place of the unknown; false when reciprocal mode meets 0.
bool evaluateSide(const std::string& formula, bool mainFormula, ExtReal& sideValue) {
  const PreparedSide& side = mainFormula ? solver.preparedFormula : solver.preparedTarget;
  const bool metZ = mainFormula ? solver.formulaMeetsZ : solver.targetMeetsZ;
  bool done = false;
  if (solver.prepared && isProbeText(variables.solverProbeText) && (!metZ || solver.zPrepared)) {
    if (!metZ || variables.zInUse) {
      if (side.usable) {
        runPrepared(side, metZ);
        done = true;
      }
    } else if (solver.zFieldBroughtUp) {
      done = stopAtZQuickly(mainFormula ? solver.formulaStoppedAtZ : solver.targetStoppedAtZ);
    }
  }
  if (!done) {
    if (metZ && !variables.zInUse) {
      // this substitution calls setZField
      solver.zFieldBroughtUp = true;
      solver.zEvaluationOwed = false;
    }
    variables.substitutionDepth = 0;
    engine.formulaText = formula;
    substituteVariables();
    static_cast<void>(evaluateFormula(engine.formulaText, 1));
  }
  const double v = readValueText(engine.formulaText);
  if (solver.reciprocalMode) {
    if (v == 0) {
      engine.errorText = imaginaryMessage();
      return false;
    }
    sideValue = 1 / static_cast<ExtReal>(v);
  } else {
    sideValue = v;
  }
  return true;
}

bool sidesEqual(const ProbePoint& p) { return p.value == p.target; }

// A value in double precision; beyond its range an infinity of the value's sign.
double inDouble(ExtReal v) {
  if (v > DBL_MAX) return HUGE_VAL;
  if (v < -DBL_MAX) return -HUGE_VAL;
  return static_cast<double>(v);
}

std::string withLetter(const char* message) {
  std::string text = message;
  for (char& c : text)
    if (c == 'X') c = solver.unknownLetter;
  return text;
}

// The search itself, with the sides prepared.
ExtReal searchForUnknown();

}  // namespace

double readValueText(std::string& text) {
  for (char& c : text)
    if (c == 'm') c = '-';
  const bool based = !text.empty() && (text[0] == '$' || text[0] == '#' ||
                                       (text[0] == '-' && text.size() > 1 && (text[1] == '$' || text[1] == '#')));
  ExtReal value;
  if (based) {
    // a side written as a based number ("#hff", "$a") has that number's value
    const std::string saved = engine.errorText;
    std::string scratch = text;
    engine.errorText.clear();
    value = parseNumber(scratch);
    if (!engine.errorText.empty()) value = 0;
    engine.errorText = saved;
  } else {
    value = leadingDecimal(text);
  }
  if (value > DBL_MAX) return DBL_MAX;
  if (value < -DBL_MAX) return -DBL_MAX;
  return static_cast<double>(value);
}

void evaluateProbe(ProbePoint& point, ExtReal x) {
  point.x = x;
  char probe[64];
  std::snprintf(probe, sizeof probe, "%0.20Le", x);
  variables.solverProbeText = probe;
  if (!evaluateSide(solver.targetText, false, point.target)) return;
  evaluateSide(solver.formulaFieldText, true, point.value);
}

bool signChangeBetween(const ProbePoint& a, const ProbePoint& b) {
  return (a.value > a.target && b.value < b.target) || (a.value < a.target && b.value > b.target);
}

bool refineByFactor(ExtReal k) {
  ProbePoint& low = solver.lowPoint;
  ProbePoint& mid = solver.midPoint;
  ProbePoint& high = solver.highPoint;
  solver.reciprocalMode = 0;
  evaluateProbe(mid, mid.x);
  if (sidesEqual(mid)) return true;
  variables.solverUnknownUsed = false;
  if (mid.x == 0) return false;
  evaluateProbe(high, mid.x * k);
  if (!variables.solverUnknownUsed) return false;
  // A probe that meets the solution exactly is the solution; it shows no sign change.
  if (sidesEqual(high)) {
    mid = high;
    return true;
  }
  evaluateProbe(low, mid.x / k);
  if (sidesEqual(low)) {
    mid = low;
    return true;
  }
  const int d = mid.value == 0 ? 0 : static_cast<int>(std::trunc(std::log10(std::fabs(mid.value))));
  const ExtReal stop = 1 + 1 / std::pow(10.0L, static_cast<ExtReal>(d + present.precision + 2));
  for (int round = 0; round < 500; ++round) {
    k = std::sqrt(k);
    if (signChangeBetween(mid, high)) {
      low = mid;
      evaluateProbe(mid, mid.x * k);
    } else if (signChangeBetween(low, mid)) {
      high = mid;
      evaluateProbe(mid, mid.x / k);
    } else {
      return false;
    }
    if (sidesEqual(mid) || k <= stop) return true;
  }
  return false;
}

namespace {

ExtReal searchForUnknown() {
  ProbePoint& low = solver.lowPoint;
  ProbePoint& mid = solver.midPoint;
  ProbePoint& high = solver.highPoint;
  const bool startValue = !variables.solverProbeText.empty();
  if (startValue) {
    mid.x = readValueText(variables.solverProbeText);
    if (refineByFactor(100)) return mid.x;
  }
  const ExtReal tolerance = std::pow(10.0L, -static_cast<ExtReal>(present.precision));
  const ExtReal range = present.outputFormat == Scientific ? 1e40L : 1e10L;
  for (int pass = 0; pass < 2; ++pass) {
    solver.reciprocalMode = pass;
    evaluateProbe(mid, 0);
    if (!engine.errorText.empty()) return 0;
    if (sidesEqual(mid)) return mid.x;
    evaluateProbe(high, range);
    evaluateProbe(low, -range);
    for (int round = 0; round < 700; ++round) {
      if (signChangeBetween(mid, high)) {
        low = mid;
      } else if (signChangeBetween(low, mid)) {
        high = mid;
      } else {
        break;
      }
      evaluateProbe(mid, (low.x + high.x) / 2);
      if (!engine.errorText.empty()) continue;
      if (sidesEqual(mid)) return mid.x;
      if (std::fabs(inDouble(mid.value - mid.target)) < tolerance) {
        if (mid.x == 0) return mid.x;
        if (refineByFactor(2)) return mid.x;
        break;
      }
    }
  }
  engine.errorText = withLetter(startValue ? chooseText("no X value found", "kein X gefunden")
                                           : chooseText("enter a first try in the X field",
                                                        "geben Sie Startwert im X Feld ein"));
  return 0;
}

}  // namespace

ExtReal solveForUnknown() {
  // Every probe of a solve evaluates the same two formulas with the same fields: they are
  // substituted and prepared once, and a probe only puts its value in.
  solver.unknownLetter = variables.wantedLetter;
  solver.targetMeetsZ = prepareSide(solver.targetText, solver.preparedTarget, true);
  solver.formulaMeetsZ = prepareSide(solver.formulaFieldText, solver.preparedFormula, true);
  solver.zPrepared = false;
  if (solver.targetMeetsZ || solver.formulaMeetsZ) {
    const VariableSeam& seam = hooks.variables;
    const std::string zField = seam.readField ? seam.readField(FieldZ, seam.context) : std::string();
    solver.zPrepared = (!seam.setZField || seam.zFieldEcho != ZFieldEcho::Unknown) && zField == variables.storedZText;
    if (solver.targetMeetsZ) prepareSide(solver.targetText, solver.targetStoppedAtZ, false);
    if (solver.formulaMeetsZ) prepareSide(solver.formulaFieldText, solver.formulaStoppedAtZ, false);
  }
  solver.zFieldBroughtUp = false;
  solver.zEvaluationOwed = false;
  solver.prepared = true;
  const ExtReal x = searchForUnknown();
  solver.prepared = false;
  if (solver.zEvaluationOwed) {
    // The last stop at Z as it was: the change handling's evaluation at that probe, with Z in
    // use; what the search leaves stays.
    const VariableState saved = variables;
    const std::string savedText = engine.formulaText, savedError = engine.errorText;
    variables.solverProbeText = solver.zEvaluationProbe;
    variables.zInUse = true;
    variables.zSeen = true;
    bringZFieldUp();
    const char letter = variables.wantedLetter;
    variables = saved;
    variables.wantedLetter = letter;
    engine.formulaText = savedText;
    engine.errorText = savedError;
    solver.zEvaluationOwed = false;
  }
  solver.preparedTarget = PreparedSide{};
  solver.preparedFormula = PreparedSide{};
  solver.targetStoppedAtZ = PreparedSide{};
  solver.formulaStoppedAtZ = PreparedSide{};
  return x;
}
