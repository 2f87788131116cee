// The controls of the scientific-functions window, dialog 200: the one place their numbers stand.
// The function buttons carry the function ids of the engine's table (sin 204 ... sqrt 216, fac 217).
#pragma once

inline constexpr int kScientificDialog = 200;

enum ScientificControl {
  SciSin = 204, SciCos = 205, SciTan = 206, SciAsin = 207, SciAcos = 208, SciAtan = 209,
  SciLog = 210, SciLn = 211, SciAbs = 212, SciInt = 213, SciFrac = 214, SciSqr = 215, SciSqrt = 216,
  SciFac = 217, SciPi = 231, SciEul = 232, SciDegree = 203, SciTrigGroup = 241, SciLogGroup = 242,
};
