// The controls of the Regression window, dialog 400: the one place their numbers stand.
#pragma once

inline constexpr int kRegressionDialog = 400;

enum RegressionControl {
  RegressionTargetField = 402, RegressionMessageBox = 403, RegressionSolveV = 404,
  RegressionSolveW = 405, RegressionSolveX = 406, RegressionSolveY = 407, RegressionEquals = 409,
};
