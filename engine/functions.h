// The fifteen built-in functions and the constants Pi and Eul.
#pragma once

#include <string>

#include "engine/engine_state.h"

enum FunctionId {
  FnSin = 204, FnCos, FnTan, FnAsin, FnAcos, FnAtan, FnLog, FnLn,
  FnAbs, FnInt, FnFrac, FnSqr, FnSqrt, FnFac, FnNot,
};
inline constexpr int kFunctionIdCount = FnNot - FnSin + 1;

// The name of a function id (204 to 218), or "" for any other id.
const char* functionName(int id);

// The id of a function name (compared with case), or 0.
int functionIdOf(const std::string& name);

// Turns the argument (a number text or a value mark) into the function's value, as a value mark,
// in place; 0 on failure.
[[nodiscard]] int applyFunction(const std::string& name, std::string& argument);

// The same for the function of an id (FnSin to FnNot) on a value already read: 1 with the value.
[[nodiscard]] int applyFunctionToValue(int id, ExtReal x, ExtReal& result);

// Its arithmetic alone, for a caller that guards a run of steps at once: false when the argument
// is outside the function's domain.
[[nodiscard]] bool functionValue(int id, ExtReal x, ExtReal& result);

ExtReal clearTiny(ExtReal x);

// For a finished name not followed by `(`: replaces a constant by its value text in `out`, or
// reports the name. `name` ends at `out.size() - 1` (the ending character already written) or
// at the end of `out` when the formula ended. Returns 1 when the evaluation must end.
[[nodiscard]] int resolveName(std::string& out, const std::string& name, bool atEnd);

inline constexpr ExtReal kPi = 3.141592653589793115997963L;
inline constexpr ExtReal kEul = 2.718281828459045090795598L;
