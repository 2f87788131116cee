// The previous formula resolution, for comparison with the engine's (bench/resolution_compare.cpp).
#pragma once

#include <string>

// As evaluateFormula, as it was before the resolution became linear.
int referenceEvaluateFormula(std::string& text, int topLevel);
