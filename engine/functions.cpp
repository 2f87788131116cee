// The built-in functions with their domains and the angle setting, and the named constants.
#include "engine/functions.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "engine/fault_guard.h"
#include "engine/number_reader.h"
#include "engine/operators.h"
#include "engine/text_primitives.h"

namespace {

// string_view: a name is compared by its length first, and most names differ in it
constexpr std::string_view kFunctionNames[] = {
    "sin", "cos", "tan", "asin", "acos", "atan", "log", "ln",
    "abs", "int", "frac", "sqr", "sqrt", "fac", "not",
};
constexpr int kFirstFunction = FnSin;
constexpr int kFunctionCount = static_cast<int>(std::size(kFunctionNames));
static_assert(kFunctionCount == kFunctionIdCount);

constexpr ExtReal kDegree = kPi / 180.0L;  // the degree factor, from the double-precision Pi

constexpr const char* kPiText = "3.14159265358979311600e+00";
constexpr const char* kEulText = "2.71828182845904509080e+00";

ExtReal complementBits(ExtReal x) {
  if (engine.intFormat.width == 0) return x;
  const long long v = guardedToInt64(std::trunc(x));
  const int bits = (engine.intFormat.width == 1 || engine.intFormat.width == 2) ? 8 * engine.intFormat.width : 32;
  const unsigned long long mask = (1ULL << bits) - 1;
  const unsigned long long low = ~static_cast<unsigned long long>(v) & mask;
  if (engine.intFormat.isSigned && (low >> (bits - 1)) != 0)
    return static_cast<ExtReal>(static_cast<long long>(low) - static_cast<long long>(mask) - 1);
  return static_cast<ExtReal>(low);
}

// The function's value, or false when the argument is outside its domain. Out of line and out of
// interprocedural analysis so that it stays between the guard's status tests.
__attribute__((noipa)) bool computeFunction(int id, ExtReal x, ExtReal f, ExtReal& r) {
  switch (id) {
    case FnSin: r = clearTiny(std::sin(x * f)); return true;
    case FnCos: r = clearTiny(std::cos(x * f)); return true;
    case FnTan: {
      const ExtReal c = std::cos(x * f);
      if (!(std::fabs(c) >= 1e-20L)) return false;
      r = clearTiny(correctedDivide(std::sin(x * f), c));
      return true;
    }
    case FnAsin: if (!(x >= -1 && x <= 1)) return false; r = std::asin(x) / f; return true;
    case FnAcos: if (!(x >= -1 && x <= 1)) return false; r = std::acos(x) / f; return true;
    case FnAtan: r = std::atan(x) / f; return true;
    case FnLog: if (!(x > 0)) return false; r = std::log10(x); return true;
    case FnLn: if (!(x > 0)) return false; r = std::log(x); return true;
    case FnAbs: r = std::fabs(x); return true;
    case FnInt: r = std::trunc(x); return true;
    case FnFrac: r = x - std::trunc(x); return true;
    case FnSqr: r = x * x; return true;
    case FnSqrt: if (!(x >= 0)) return false; r = std::sqrt(x); return true;
    case FnFac: {
      if (!(std::fabs(x) <= 165)) return false;
      const int n = static_cast<int>(std::fabs(x));
      ExtReal product = 1;
      for (int k = 2; k <= n; ++k) product *= k;
      r = product;
      return true;
    }
    case FnNot: r = complementBits(x); return true;
    default: return false;
  }
}

}  // namespace

const char* functionName(int id) {
  if (id < kFirstFunction || id >= kFirstFunction + kFunctionCount) return "";
  return kFunctionNames[id - kFirstFunction].data();
}

int functionIdOf(const std::string& name) {
  for (int i = 0; i < kFunctionCount; ++i)
    if (name == kFunctionNames[i]) return kFirstFunction + i;
  return 0;
}

ExtReal clearTiny(ExtReal x) { return std::fabs(x) < 1e-14L ? 0 : x; }

namespace {

// 1 when the argument was allowed; else 0 with the message that names the function and it.
int checkDomain(int id, ExtReal argument, bool allowed) {
  if (allowed) return 1;
  char buffer[64];
  const char* format = chooseText(" error %s (%0.4Lf)", " Fehler %s (%0.4Lf)");
  const int n = std::snprintf(buffer, sizeof buffer, format, functionName(id), argument);
  if (n >= 0 && static_cast<std::size_t>(n) < sizeof buffer) {
    engine.errorText.assign(buffer, static_cast<std::size_t>(n));
  } else {
    // a huge argument prints thousands of digits
    std::string text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, functionName(id), argument);
    text.pop_back();
    engine.errorText = text;
  }
  return 0;
}

// The function under the fault guard, its domain checked: 1 with the value, else 0 with the message.
int computeGuarded(int id, ExtReal x, ExtReal f, ExtReal& r) {
  engine.currentOperation.left = x;
  beginGuard(OperationKind::Function);
  const bool allowed = computeFunction(id, x, f, r);
  if (!endGuard()) return 0;
  return checkDomain(id, x, allowed);
}

}  // namespace

int applyFunction(const std::string& name, std::string& argument) {
  CurrentOperation& current = engine.currentOperation;
  current.function.assign(name, 0, 19);
  for (char& c : argument)
    if (c == 'm') c = '-';
  const ExtReal x = parseNumber(argument);
  // an argument that could not be read must not go on as the reader's stand-in value
  if (!engine.errorText.empty()) return 0;
  const ExtReal f = engine.angleMode == Degrees ? kDegree : 1.0L;
  const int id = functionIdOf(name);
  if (id == 0) return 0;
  ExtReal r = 0;
  if (!computeGuarded(id, x, f, r)) return 0;
  argument = valueMark(r);
  return 1;
}

bool functionValue(int id, ExtReal x, ExtReal& result) {
  return computeFunction(id, x, engine.angleMode == Degrees ? kDegree : 1.0L, result);
}

int applyFunctionToValue(int id, ExtReal x, ExtReal& result) {
  if (functionName(id)[0] == '\0') return 0;
  engine.percentFlag = false;
  return computeGuarded(id, x, engine.angleMode == Degrees ? kDegree : 1.0L, result);
}

namespace {

// 0 when the name is not this constant; else replaces it (or writes the message) and returns 1.
int substituteConstant(std::string& out, const std::string& name, bool atEnd,
                       const char* constant, const char* value) {
  if (name != constant) return 0;
  const std::size_t ending = atEnd ? out.size() : out.size() - 1;
  const std::size_t start = ending - name.size();
  const bool leftOk = start == 0 || isOperatorOrBracket(out, start - 1);
  const bool rightOk = atEnd || isOperatorOrBracket(out, ending);
  if (!leftOk || !rightOk) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer,
                  chooseText("operator near constant \"%s\" missing", "Rechenzeichen bei Konstante \"%s\" fehlt"),
                  constant);
    engine.errorText = buffer;
    return 1;
  }
  out.replace(start, name.size(), value);
  return 1;
}

}  // namespace

int resolveName(std::string& out, const std::string& name, bool atEnd) {
  if (name.empty()) return 0;
  if (substituteConstant(out, name, atEnd, "Pi", kPiText) ||
      substituteConstant(out, name, atEnd, "Eul", kEulText))
    return engine.errorText.empty() ? 0 : 1;
  engine.errorText = name + " ?";
  return 1;
}
