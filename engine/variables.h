// Variable substitution: V, W, X, Y and Z in a formula are replaced by the texts of their fields
// in brackets, so that a field may hold a whole formula. The fields belong to the caller (the
// main window, the command line), which hands them over through a seam.
#pragma once

#include <string>

#include "engine/capacities.h"

// Field ids of the variables.
enum VariableField { FieldX = 141, FieldY = 142, FieldZ = 143, FieldW = 156, FieldV = 157 };

struct VariableSeam {
  // The current text of a variable field (less than kZFieldLimit characters).
  std::string (*readField)(int fieldId, void* context) = nullptr;
  // Sets the Z field; the caller's change handling may evaluate again before it returns.
  void (*setZField)(const std::string& text, void* context) = nullptr;
  void* context = nullptr;
};

struct VariableState {
  int substitutionDepth = 0;  // turns of the last substitution; the caller resets it
  bool zInUse = false;        // the last call met Z
  bool zSeen = false;         // a call met Z; the recalculation resets it
  std::string storedZText;    // the Z field's text as last stored by the window
  // Solver hooks.
  int solverUnknownField = 0;
  std::string solverProbeText;
  bool solverUnknownUsed = false;
  char wantedLetter = 0;
  bool wantedLetterSeen = false;
  VariableSeam seam;
};

extern VariableState variables;

void resetVariables();

// Replaces the variables of formulaText; errorText holds the empty-field message, if any.
void substituteVariables();
