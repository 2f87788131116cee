// Variable substitution: V, W, X, Y and Z in a formula are replaced by the texts of their fields
// in brackets, so that a field may hold a whole formula. The fields belong to the caller (the
// main window, the command line), which hands them over through hooks.variables.
#pragma once

#include <string>

#include "engine/capacities.h"
#include "engine/hooks.h"

// Field ids of the variables.
enum VariableField { FieldX = 141, FieldY = 142, FieldZ = 143, FieldW = 156, FieldV = 157 };

struct VariableState {
  int substitutionDepth = 0;  // turns of the last substitution; the caller resets it
  bool zInUse = false;        // the last call met Z
  bool zSeen = false;         // a call met Z; the recalculation resets it
  std::string storedZText;    // the Z field's text as last stored by the window
  // The Z field is being brought up to date from inside an evaluation: what its change evaluates
  // must leave its value text in engine.formulaText, which the interrupted evaluation reads on.
  bool zFieldUpdating = false;
  // Solver hooks.
  int solverUnknownField = 0;
  std::string solverProbeText;
  bool solverUnknownUsed = false;
  char wantedLetter = 0;
  bool wantedLetterSeen = false;
};

extern VariableState variables;

void resetVariables();

// Brings the Z field up to date with storedZText through the host's setZField, from inside an
// evaluation (zFieldUpdating meanwhile).
void bringZFieldUp();

// Replaces the variables of formulaText; errorText holds the empty-field message, if any.
void substituteVariables();
