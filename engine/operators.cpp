// The operator chain: precedence classes, operand extraction, the floating-point and integer
// arithmetic of one operator step with its warnings, the power, and the corrected division.
#include "engine/operators.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/fault_guard.h"
#include "engine/number_reader.h"
#include "engine/text_primitives.h"

void (*divisionBeep)(int frequency, int milliseconds) = nullptr;

namespace {

// The precedence classes, tightest first; search 1 takes the rightmost operator of the class
// (right grouping), search 2 the leftmost of its two operators.
struct OperatorClass {
  char first, second;
  int search;
};
constexpr OperatorClass kClasses[] = {
    {'\'', 0, 1}, {'^', 0, 1}, {'<', '>', 2}, {'\\', 0, 2},
    {'&', '|', 2}, {'~', 0, 2}, {'/', '*', 2}, {'-', '+', 2},
};

int intWidthBits() {
  const int w = engine.intFormat.width;
  return (w == 1 || w == 2) ? 8 * w : 32;
}

// The low bits of the width, read as signed or unsigned.
long long narrow(long long v) {
  const int bits = intWidthBits();
  const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
  const std::uint64_t low = static_cast<std::uint64_t>(v) & mask;
  if (engine.intFormat.isSigned && (low >> (bits - 1)) != 0)
    return static_cast<long long>(low) - static_cast<long long>(mask) - 1;
  return static_cast<long long>(low);
}

ExtReal shiftLeftFloat(ExtReal a, ExtReal count) {
  const ExtReal n = std::trunc(count);
  const int exponent = n > 100000 ? 100000 : (n < -100000 ? -100000 : static_cast<int>(n));
  return std::ldexp(a, exponent);
}

ExtReal integerOperate(ExtReal a, char op, ExtReal b) {
  const bool fractionWarning = (a - std::trunc(a)) > 0 || (b - std::trunc(b)) > 0;
  a = std::trunc(a);
  b = std::trunc(b);
  const ExtReal exactShift = op == '<' ? shiftLeftFloat(a, b) : 0;
  const long long ia = guardedToInt64(a);
  const long long ib = guardedToInt64(b);
  // A shift whose exact value overflows is a fault of the step: it ends here, before its warnings
  // are counted, as the other operators' faults do.
  if (std::fetestexcept(FE_INVALID) || std::isinf(exactShift)) return 0;
  const long long na = narrow(ia), nb = narrow(ib);
  const bool wrapWarning = na != ia || nb != ib;
  const ExtReal fa = static_cast<ExtReal>(na), fb = static_cast<ExtReal>(nb);
  const std::uint64_t ua = static_cast<std::uint64_t>(na), ub = static_cast<std::uint64_t>(nb);
  const int count = static_cast<int>(ub & 31u);
  long long result = 0;
  ExtReal exact = 0;
  switch (op) {
    case '+': result = narrow(static_cast<long long>(ua + ub)); exact = fa + fb; break;
    case '-': result = narrow(static_cast<long long>(ua - ub)); exact = fa - fb; break;
    case '*': result = narrow(static_cast<long long>(ua * ub)); exact = fa * fb; break;
    case '/':
    case '~':
      if (nb == 0 || (engine.intFormat.isSigned && intWidthBits() == 32 && op == '/' &&
                      na == -2147483648LL && nb == -1)) {
        raiseDivideByZero();
        return 0;
      }
      // widths 1 and 2 divide in 32 bits and narrow again: signed -128 / -1 gives -128
      if (op == '/') {
        result = engine.intFormat.isSigned ? narrow(na / nb) : narrow(static_cast<long long>(ua / ub));
        exact = fa / fb;
      } else {
        result = engine.intFormat.isSigned ? narrow(na % nb) : narrow(static_cast<long long>(ua % ub));
      }
      break;
    case '&': result = narrow(na & nb); break;
    case '|': result = narrow(na | nb); break;
    case '\\': result = narrow(na ^ nb); break;
    case '<': result = narrow(static_cast<long long>(ua << count)); exact = exactShift; break;
    case '>':
      // signed: the sign is copied in; unsigned values are never negative here
      result = engine.intFormat.isSigned ? narrow(na >> count) : narrow(static_cast<long long>(ua >> count));
      break;
    default: break;
  }
  if (fractionWarning) ++engine.warningCounters[1];
  if (wrapWarning) ++engine.warningCounters[0];
  const ExtReal r = static_cast<ExtReal>(result);
  if ((op == '/' || op == '<') && r != exact) ++engine.warningCounters[3];
  if ((op == '+' || op == '-' || op == '*') && r != exact) ++engine.warningCounters[2];
  return r;
}

// The power as the calculator defines it: 0^0, 0 to a negative power and a negative base to a
// fractional power are errors; an integer exponent below 4096 is formed by repeated squaring
// (its overflow is a fault of the step); any other exponent goes to the runtime, whose overflow
// or underflow is a range error.
enum PowerStatus { PowerOk, PowerDomain, PowerRange };

ExtReal power(ExtReal a, ExtReal b, PowerStatus& status) {
  status = PowerOk;
  const bool integral = b == std::trunc(b);
  if ((a == 0 && b <= 0) || (a < 0 && !integral)) {
    status = PowerDomain;
    return 0;
  }
  if (integral && std::fabs(b) < 4096) {
    unsigned n = static_cast<unsigned>(std::fabs(b));
    ExtReal result = 1, base = a;
    while (n != 0) {
      if (n & 1u) result *= base;
      n >>= 1;
      if (n != 0) base *= base;  // no square beyond the last bit: it could overflow needlessly
    }
    return b < 0 ? 1 / result : result;
  }
  std::fexcept_t before;
  std::fegetexceptflag(&before, FE_ALL_EXCEPT);
  const ExtReal result = std::pow(a, b);
  std::fesetexceptflag(&before, FE_ALL_EXCEPT);
  if (std::isinf(result) || (result == 0 && a != 0)) status = PowerRange;
  return result;
}

// The arithmetic of one step, between the guard's begin and end. Kept out of line and out of
// interprocedural analysis so that the compiler cannot move it across the status tests.
__attribute__((noipa)) ExtReal computeStep(char op, ExtReal a, ExtReal b, int percent) {
  switch (op) {
    case '\'':
      return std::signbit(a) ? a - b / 60 : a + b / 60;
    case '*':
      return percent ? (b / 100) * a : operate(a, '*', b);
    case '+':
      return percent ? (b / 100 + 1) * a : operate(a, '+', b);
    case '-':
      return percent ? (1 - b / 100) * a : operate(a, '-', b);
    case '/':
      if (b == 0) {
        engine.errorText = chooseText("division by zero", "Division durch Null");
        return 0;
      }
      return percent ? correctedDivide(a, b / 100) : correctedDivide(a, b);
    case '^': {
      PowerStatus status;
      const ExtReal r = power(a, b, status);
      if (status == PowerRange) engine.errorText = chooseText("overflow power of", "Potenz \x9A" "berlauf");
      if (status == PowerDomain) engine.errorText = chooseText("error power of", "Potenz Fehler");
      return r;
    }
    default:
      return operate(a, op, b);
  }
}

std::size_t findOperator(const std::string& text, char o1, char o2, int search) {
  if (search == 1) {
    for (std::size_t i = text.size(); i-- > 0;)
      if (text[i] == o1 && isOperator(text, i)) return i;
    return std::string::npos;
  }
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((text[i] == o1 || (o2 != 0 && text[i] == o2)) && isOperator(text, i)) return i;
  return std::string::npos;
}

bool containsOperator(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (isOperator(text, i)) return true;
  return false;
}

std::string operandText(const std::string& text, std::size_t begin, std::size_t end) {
  std::string operand = text.substr(begin, end - begin);
  for (char& c : operand)
    if (c == 'm') c = '-';
  return operand;
}

}  // namespace

const char* bitOperatorHint() {
  return chooseText("press prg and choose integer", "dr\x81" "cken Sie prg und w\x84hlen Integer");
}

std::string valueText(ExtReal value) {
  char buffer[64];
  const int n = std::snprintf(buffer, sizeof buffer, "%0.20Le", value);
  std::string text(buffer, n > 0 && static_cast<std::size_t>(n) < sizeof buffer ? n : 0);
  for (char& c : text)
    if (c == '-') c = 'm';
  return text;
}

std::string valueMark(ExtReal value) {
  engine.values.push_back(value);
  return kValueMark + std::to_string(engine.values.size() - 1);
}

bool isValueMark(const std::string& text) { return !text.empty() && text[0] == kValueMark; }

void printValueMarks(std::string& text) {
  for (std::size_t at = text.find(kValueMark); at != std::string::npos; at = text.find(kValueMark, at)) {
    std::size_t end = at + 1;
    while (end < text.size() && isDigitChar(text[end])) ++end;
    const std::string value = valueText(markedValue(text.substr(at, end - at)));
    text.replace(at, end - at, value);
    at += value.size();
  }
}

void prepareForOperators(std::string& text) {
  bool hex = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (c == '$' || ((c == 'h' || c == 'H') && i > 0 && text[i - 1] == '#')) {
      hex = true;
    } else if (isOperatorOrBracket(text, i)) {
      hex = false;
    }
    if (hex && c == 'e') c = 'E';
    // A minus at the start, behind an operator, behind an exponent's e or behind another
    // sign is a sign.
    if (c == '-' && (i == 0 || isOperator(text, i - 1) || text[i - 1] == 'e' || text[i - 1] == 'm'))
      c = 'm';
  }
  // Two signs that meet cancel before any operand is read: -(-5)*2 is 10.
  for (std::size_t i = text.find("mm"); i != std::string::npos; i = text.find("mm", i))
    text.erase(i, 2);
  if (engine.intFormat.width != 0 && !containsOperator(text)) text += "+0";
}

void prepareBracketContent(std::string& text) {
  if (!text.empty() && text[0] == '-') {
    text[0] = 'm';
    if (text.size() > 1 && text[1] == 'm') text.erase(0, 2);
  }
  if (engine.intFormat.width != 0 && !containsOperator(text)) text += "+0";
}

int resolveOperators(std::string& text) {
  engine.values.clear();
  const int ok = reduceOperators(text);
  printValueMarks(text);
  return ok;
}

int reduceOperators(std::string& text) {
  // Each step replaces one operator and its operands by a value text, which holds no operator,
  // so the operators of each class only need counting once; a turn then goes straight to the
  // classes that still have one instead of searching the text for every class.
  constexpr int kClassCount = sizeof kClasses / sizeof kClasses[0];
  int counts[kClassCount] = {};
  int total = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isOperator(text, i)) continue;
    for (int k = 0; k < kClassCount; ++k) {
      if (text[i] == kClasses[k].first || text[i] == kClasses[k].second) {
        ++counts[k];
        ++total;
        break;
      }
    }
  }
  while (total > 0) {
    bool applied = false;
    for (int k = 0; k < kClassCount && !applied; ++k) {
      if (counts[k] == 0) continue;
      if (operatorStep(kClasses[k].first, kClasses[k].second, text, kClasses[k].search)) {
        --counts[k];
        --total;
        applied = true;
      }
    }
    if (!applied && engine.errorText.empty())
      engine.errorText = chooseText("formula not understood", "Formel nicht verstanden");
    if (!engine.errorText.empty()) return 0;
  }
  return 1;
}

char operatorStep(char o1, char o2, std::string& text, int search) {
  const std::size_t at = findOperator(text, o1, o2, search);
  if (at == std::string::npos) return 0;
  const char op = text[at];
  std::size_t begin = at;
  while (begin > 0 && !isOperatorOrBracket(text, begin - 1)) --begin;
  std::size_t end = at + 1;
  while (end < text.size() && !isOperatorOrBracket(text, end)) ++end;
  std::string left = operandText(text, begin, at);
  std::string right = operandText(text, at + 1, end);
  if (!checkOperandChars(left) || !checkOperandChars(right)) return 0;

  CurrentOperation& current = engine.currentOperation;
  current.left = parseNumber(left);
  if (engine.percentFlag) engine.errorText = chooseText("wrong usage of percent", "falsche Verwendung von Prozent");
  current.right = parseNumber(right);
  const int percent = engine.percentFlag;
  current.op = op;

  beginGuard(OperationKind::Operator);
  const ExtReal r = computeStep(op, current.left, current.right, percent);
  const int clean = endGuard();
  if (!clean || !engine.errorText.empty()) return 0;

  text.replace(begin, end - begin, valueMark(r));
  return op;
}

ExtReal floatOperate(ExtReal a, ExtReal b, char op) {
  switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return a / b;
    case '~': {
      // the remainder works in double precision; a value beyond it overflows the conversion
      if (std::fabs(a) > DBL_MAX || std::fabs(b) > DBL_MAX) {
        std::feraiseexcept(FE_OVERFLOW);
        return 0;
      }
      const double da = static_cast<double>(a), db = static_cast<double>(b);
      if (db == 0 || da == 0) return 0;
      return std::fmod(da, db);
    }
    default: return 0;
  }
}

ExtReal operate(ExtReal a, char op, ExtReal b) {
  if (engine.intFormat.width != 0) return integerOperate(a, op, b);
  if (op == '<') return shiftLeftFloat(a, b);
  if (isBitOperatorChar(op)) {
    // bit operators mean nothing to floating-point values
    engine.errorText = bitOperatorHint();
    return 0;
  }
  return floatOperate(a, b, op);
}

ExtReal correctedDivide(ExtReal a, ExtReal b) {
  ExtReal q = operate(a, '/', b);
  if (engine.divisionFlaw == 1 && engine.intFormat.width == 0 && std::fabs(a - q * b) > 1e-12L) {
    q = (3 * a) / (3 * b);
    if (divisionBeep) divisionBeep(2000, 200);
  }
  return q;
}

void detectDivisionFlaw() {
  volatile ExtReal a = 5505001.0L, b = 294911.0L;
  const ExtReal r = a - b * (a / b);
  engine.divisionFlaw = std::fabs(static_cast<double>(r)) > 1e-12 ? 1 : 0;
}
