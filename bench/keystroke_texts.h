// The formulas of the keystroke benchmarks, for the calculator and for the bare line edit that
// holds the same text: a short one and one of 7,000 characters. Each ends in the digit 8, which a
// turn deletes and types again.
#pragma once

#include <string>

inline constexpr int kShortFormula = 9;
inline constexpr int kLongFormula = 7000;

// "2+3*4-1/8" (13.8750), or 1+1+...+18 of 7,000 characters (3517).
inline std::string keystrokeFormula(int characters) {
  if (characters == kShortFormula) return "2+3*4-1/8";
  std::string text;
  while (static_cast<int>(text.size()) + 2 < characters) text += "1+";
  return text + "18";
}

inline const char* keystrokeResult(int characters) { return characters == kShortFormula ? "13.8750" : "3517.0000"; }
