// Solving for an unknown: the value of V, W, X or Y for which the main formula reaches the
// target formula. Both sides are black boxes evaluated through the variable substitution.
#pragma once

#include <string>

#include "engine/engine_state.h"
#include "engine/formula.h"

struct ProbePoint {
  ExtReal target = 0;  // the target's value at x (its reciprocal in reciprocal mode)
  ExtReal value = 0;   // the main formula's value at x (likewise)
  ExtReal x = 0;
};

// One side of the equation as every probe of a solve sees it: substituted and prepared once, so
// that a probe only puts its value in (the variable fields do not change while a solve runs).
struct PreparedSide {
  bool usable = false;  // false: each probe substitutes and evaluates the side as a whole
  PreparedFormula formula;
  int substitutionDepth = 0;
  bool unknownUsed = false, letterSeen = false;
};

struct SolverState {
  ProbePoint lowPoint, midPoint, highPoint;
  int reciprocalMode = 0;
  std::string targetText;        // the target formula
  std::string formulaFieldText;  // the main formula, as the window's last recalculation read it
  int solveInProgress = 0;
  PreparedSide preparedTarget, preparedFormula;  // valid while solveForUnknown runs
  bool prepared = false;
  // A side that meets Z is prepared with Z replaced (a probe after one that met Z), and as it is
  // left when the substitution stops at Z to bring the Z field up to date (after one that did
  // not). The field changes with neither while a solve runs, so only the first such stop calls
  // setZField; the others do what it did (ZFieldEcho) on prepared formulas.
  bool targetMeetsZ = false, formulaMeetsZ = false;
  PreparedSide targetStoppedAtZ, formulaStoppedAtZ;
  bool zPrepared = false;       // the Z field is the text it keeps: its sides may run prepared
  bool zFieldBroughtUp = false;  // this solve called setZField
  // The probe of the last stop at Z done without setZField, when the field's change handling
  // evaluates: it is called once for it at the end, so that its display is that of the last one.
  bool zEvaluationOwed = false;
  std::string zEvaluationProbe;
  // The unknown's letter as the solve began: a recalculation that the Z field sets off inside a
  // probe clears variables.wantedLetter, but the messages still name the unknown.
  char unknownLetter = 0;
};

extern SolverState solver;

void resetSolver();

// The solution with errorText empty, or 0 with the message in errorText. The start value is
// the leading number of variables.solverProbeText (the unknown's field), when there is one.
ExtReal solveForUnknown();

void evaluateProbe(ProbePoint& point, ExtReal x);
bool signChangeBetween(const ProbePoint& a, const ProbePoint& b);
[[nodiscard]] bool refineByFactor(ExtReal k);

// The value a side's text stands for, as the result field would read it, in double precision
// (beyond its range: the largest double). Turns each sign mark into "-" in place.
double readValueText(std::string& text);
