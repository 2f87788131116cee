// The commands of the Regression window's buttons: the checks before a solve, the solve, and the
// solution written into the unknown's field, free of any window. The window (or the command line)
// hands over its fields through a seam; the main window's variable fields are read through the
// variable seam.
#pragma once

#include <string>

#include "resources/regression_ids.h"

struct RegressionSeam {
  std::string (*readTarget)(void* context) = nullptr;                       // RegressionTargetField
  void (*setTarget)(const std::string& text, void* context) = nullptr;      // RegressionTargetField
  void (*showMessage)(const std::string& text, void* context) = nullptr;    // RegressionMessageBox
  void (*setUnknownField)(int fieldId, const std::string& text, void* context) = nullptr;
  void* context = nullptr;
};

// Runs the command of a solve button or of "="; any other id does nothing. The main formula is
// solver.formulaFieldText.
void runRegressionCommand(int controlId, const RegressionSeam& seam);

// The solution as the unknown's field receives it: fixed notation, precision digits, a point.
std::string solutionText(long double x);
