// The engine's top-level operation: a whole formula text becomes the text of its value, or
// fails with a worded message.
#pragma once

#include <string>

// Rewrites `text` in place into its value text; 1 on success (errorText empty), else 0.
int evaluateFormula(std::string& text, int topLevel);

// Equal brackets: 1 when the text still holds an operator or bracket; else a message or 0.
int checkBrackets(const std::string& text);
