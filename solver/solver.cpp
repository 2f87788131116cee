// The solver: a bisection over a wide fixed interval, a refinement by factors around the
// estimate, and a second pass that compares the reciprocals of the two sides.
#include "solver/solver.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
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

// The side as substitution leaves it with `stand-in` as the unknown's text, without touching the
// Z field; false when the side meets Z, whose field the substitution may bring up to date.
bool substituteQuietly(const std::string& formula, const std::string& standIn, std::string& text,
                       PreparedSide& side) {
  const VariableState saved = variables;
  const auto setZField = hooks.variables.setZField;
  hooks.variables.setZField = nullptr;
  variables.zSeen = false;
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
  return !metZ;
}

// Substitutes the side twice, with two different one-character stand-ins: where the texts differ
// the unknown's value goes.
void prepareSide(const std::string& formula, PreparedSide& side) {
  side = PreparedSide{};
  const std::string savedText = engine.formulaText, savedError = engine.errorText;
  std::string zero, one;
  PreparedSide other;
  if (substituteQuietly(formula, "0", zero, side) && substituteQuietly(formula, "1", one, other) &&
      zero.size() == one.size()) {
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < zero.size(); ++i)
      if (zero[i] != one[i]) places.push_back(i);
    side.usable = prepareFormula(zero, places, side.formula) != 0;
  }
  engine.formulaText = savedText;
  engine.errorText = savedError;
}

bool isProbeText(const std::string& text) {
  for (char c : text)
    if (!isDigitChar(c) && c != '.' && c != 'e' && c != '+' && c != '-') return false;
  return !text.empty();
}

// Evaluates one side with the probe in place of the unknown; false when reciprocal mode meets 0.
bool evaluateSide(const std::string& formula, const PreparedSide& side, ExtReal& sideValue) {
  if (solver.prepared && side.usable && isProbeText(variables.solverProbeText)) {
    // what substituting the side would have left, then the evaluation of that text
    variables.substitutionDepth = side.substitutionDepth;
    variables.zInUse = false;
    if (side.unknownUsed) variables.solverUnknownUsed = true;
    if (side.letterSeen) variables.wantedLetterSeen = true;
    // a failure leaves its message in errorText, which the search reads after every probe
    static_cast<void>(evaluatePrepared(side.formula, variables.solverProbeText, engine.formulaText));
  } else {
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
  if (!evaluateSide(solver.targetText, solver.preparedTarget, point.target)) return;
  evaluateSide(solver.formulaFieldText, solver.preparedFormula, point.value);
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
  prepareSide(solver.targetText, solver.preparedTarget);
  prepareSide(solver.formulaFieldText, solver.preparedFormula);
  solver.prepared = true;
  const ExtReal x = searchForUnknown();
  solver.prepared = false;
  solver.preparedTarget = PreparedSide{};
  solver.preparedFormula = PreparedSide{};
  return x;
}
