// The operator chain: precedence classes, operand extraction, the floating-point and integer
// arithmetic of one operator step with its warnings, the power, and the corrected division.
#include "engine/operators.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/fault_guard.h"
#include "engine/hooks.h"
#include "engine/number_reader.h"
#include "engine/text_primitives.h"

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
  if (fractionWarning) ++engine.warningCounters[VarTruncate];
  if (wrapWarning) ++engine.warningCounters[VarOverflow];
  const ExtReal r = static_cast<ExtReal>(result);
  if ((op == '/' || op == '<') && r != exact) ++engine.warningCounters[CalcUnderflow];
  if ((op == '+' || op == '-' || op == '*') && r != exact) ++engine.warningCounters[CalcOverflow];
  return r;
}

// One operator on two values in the mode in force; below, with the division.
ExtReal operate(ExtReal a, char op, ExtReal b);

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
__attribute__((noipa)) ExtReal computeStep(char op, ExtReal a, ExtReal b, bool percent) {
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

// A step of two floating-point values that is a single operation of the extended arithmetic: an
// addition, subtraction or multiplication, or a division by anything but zero (which has its own
// message) where divisions need no correction. Without a percent, computeStep gives exactly this
// operation and sets no message.
bool isPlainFloatStep(char op, ExtReal right) {
  if (engine.intFormat.width != 0) return false;
  return op == '+' || op == '-' || op == '*' || (op == '/' && right != 0 && !engine.divisionFlaw);
}

// Such a step, between the guard's begin and end: its value, and whether it raised a fault. Out of
// line like computeStep, so that the arithmetic cannot be moved across the guard's begin.
__attribute__((noipa)) ExtReal plainFloatStep(char op, const ExtReal& a, const ExtReal& b, bool& faulted) {
  ExtReal r;
  switch (op) {
    case '+': r = a + b; break;
    case '-': r = a - b; break;
    case '*': r = a * b; break;
    default: r = a / b; break;
  }
  faulted = extendedStepFaulted(r);
  return r;
}

// The step itself with its operands in engine.currentOperation: computed under the fault guard;
// 1 with the value, else 0 with the message.
int guardedStep(char op, bool percent, ExtReal& result, bool faultsClear = false) {
  const CurrentOperation& current = engine.currentOperation;
  if (faultsClear)
    beginGuardCleared(OperationKind::Operator);
  else
    beginGuard(OperationKind::Operator);
  result = computeStep(op, current.left, current.right, percent);
  const int clean = endGuard();
  return clean && engine.errorText.empty() ? 1 : 0;
}

bool containsOperator(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (isOperator(text, i)) return true;
  return false;
}

constexpr std::size_t kClassCount = std::size(kClasses);

// The class of each operator character, kClassCount for any other: one look instead of a
// search through the classes for every operator of a chain.
constexpr std::array<unsigned char, 256> classesOfChars() {
  std::array<unsigned char, 256> classes{};
  classes.fill(static_cast<unsigned char>(kClassCount));
  for (std::size_t k = kClassCount; k-- > 0;) {
    classes[static_cast<unsigned char>(kClasses[k].first)] = static_cast<unsigned char>(k);
    if (kClasses[k].second != 0) classes[static_cast<unsigned char>(kClasses[k].second)] = static_cast<unsigned char>(k);
  }
  return classes;
}
constexpr std::array<unsigned char, 256> kClassOfChar = classesOfChars();

// An operand of the chain: the text between two operators, or its computed value. A computed
// value is held as it is: as a mark it would pass the operand check and read back as this value
// with no percent, so it gets a mark only when it is the chain's result.
struct ChainOperand {
  std::size_t begin = 0, end = 0;
  ExtReal computed = 0;
  bool isComputed = false;
};

// The lists of the operator chain of reduceOperators.
struct OperatorChain {
  std::vector<std::size_t> at;  // the operators' places
  std::vector<ChainOperand> operands;
  std::vector<std::size_t> previous, next, left, right;
  std::vector<std::size_t> members[kClassCount];
};

OperatorChain operatorChain;

std::string operandText(const std::string& text, std::size_t begin, std::size_t end) {
  std::string operand = text.substr(begin, end - begin);
  for (char& c : operand)
    if (c == 'm') c = '-';
  return operand;
}

// applyOperator on two operands of the chain: the same checks, readings, messages and value. The
// value goes to `result` only when the step succeeds, so that it may be the left operand's own.
// `afterStep`: the chain's previous step was the last thing that ran, so that its endGuard left
// the floating-point status clear, and reading plain operands raises nothing (their digits are an
// exact integer, divided by an exact power of ten at most 10^19).
int chainStep(char op, const std::string& text, const ChainOperand& left, const ChainOperand& right, ExtReal& result,
              bool afterStep = false) {
  // a computed operand is used where it is held, a plain one where it is read to
  ExtReal leftRead = 0, rightRead = 0;
  const ExtReal& leftValue = left.isComputed ? left.computed : leftRead;
  const ExtReal& rightValue = right.isComputed ? right.computed : rightRead;
  const bool leftDirect = left.isComputed || readPlainDecimal(text.data() + left.begin, text.data() + left.end, leftRead);
  const bool rightDirect =
      right.isComputed || readPlainDecimal(text.data() + right.begin, text.data() + right.end, rightRead);
  CurrentOperation& current = engine.currentOperation;
  if (leftDirect && rightDirect) {
    // nearly every step: nothing to check, no message, no percent
    engine.percentFlag = false;
    if (isPlainFloatStep(op, rightValue)) {
      if (afterStep)
        beginGuardCleared(OperationKind::Operator);
      else
        beginGuard(OperationKind::Operator);
      bool faulted;
      const ExtReal r = plainFloatStep(op, leftValue, rightValue, faulted);
      if (faulted) {
        // only a fault's message needs the operands
        current.left = leftValue;
        current.right = rightValue;
        current.op = op;
        return endGuard() && engine.errorText.empty() ? 1 : 0;
      }
      current.kind = OperationKind::None;
      if (!engine.errorText.empty()) return 0;
      result = r;
      return 1;
    }
    current.left = leftValue;
    current.right = rightValue;
    current.op = op;
    ExtReal r;
    if (!guardedStep(op, false, r, afterStep)) return 0;
    result = r;
    return 1;
  }
  std::string a, b;
  if (!leftDirect) {
    a = operandText(text, left.begin, left.end);
    if (!checkOperandChars(a)) return 0;
  }
  if (!rightDirect) {
    b = operandText(text, right.begin, right.end);
    if (!checkOperandChars(b)) return 0;
  }
  if (leftDirect) {
    engine.percentFlag = false;
    current.left = leftValue;
  } else {
    current.left = parseNumber(a);
  }
  if (engine.percentFlag) engine.errorText = chooseText("wrong usage of percent", "falsche Verwendung von Prozent");
  if (rightDirect) {
    engine.percentFlag = false;
    current.right = rightValue;
  } else {
    current.right = parseNumber(b);
  }
  const bool percent = engine.percentFlag;
  current.op = op;
  ExtReal r;
  if (!guardedStep(op, percent, r)) return 0;
  result = r;
  return 1;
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
  // kValueMark and the slot's number in decimal digits, written straight into one text
  char mark[24];
  char* at = mark + sizeof mark;
  std::size_t slot = engine.values.size() - 1;
  do {
    *--at = static_cast<char>('0' + slot % 10);
    slot /= 10;
  } while (slot != 0);
  *--at = kValueMark;
  return std::string(at, static_cast<std::size_t>(mark + sizeof mark - at));
}

bool isValueMark(const std::string& text) { return !text.empty() && text[0] == kValueMark; }

void printValueMarks(std::string& text) {
  if (text.find(kValueMark) == std::string::npos) return;
  // one pass: a text of many marks is not shifted once per mark
  std::string printed;
  printed.reserve(text.size() + 32);
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != kValueMark) {
      printed += text[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && isDigitChar(text[end])) ++end;
    printed += valueText(markedValue(text.substr(i, end - i)));
    i = end;
  }
  text.swap(printed);
}

void markSigns(std::string& text) {
  bool hex = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (isDigitChar(c) || c == '.') continue;  // no operator, bracket, prefix, e or minus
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
  // Two signs that meet cancel before any operand is read: -(-5)*2 is 10. Of a run of signs
  // an odd one stays; the text is written once, not shifted for every pair.
  if (text.find("mm") == std::string::npos) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != 'm') {
      text[out++] = text[i++];
      continue;
    }
    std::size_t run = i;
    while (run < text.size() && text[run] == 'm') ++run;
    if ((run - i) % 2 == 1) text[out++] = 'm';
    i = run;
  }
  text.resize(out);
}

void prepareForOperators(std::string& text) {
  markSigns(text);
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
  // The operators are found once. Each step replaces one operator and its two operands by the
  // value, which holds no operator, so the chain keeps its shape: every operand lies between
  // two operators (or an end), and a step only joins the operands on either side of its
  // operator. The classes are applied tightest first, each from its own end, as one operator
  // at a time would be found by searching the text; nothing is searched or shifted again.
  std::size_t first = std::string::npos, second = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isOperator(text, i)) continue;
    if (first != std::string::npos) {
      second = i;
      break;
    }
    first = i;
  }
  if (first == std::string::npos) return 1;
  if (second == std::string::npos) {
    // the most common content of a bracket pair: one step, no bookkeeping
    ChainOperand a, b;
    a.end = first;
    b.begin = first + 1;
    b.end = text.size();
    ExtReal r;
    if (!chainStep(text[first], text, a, b, r)) return 0;
    text = valueMark(r);
    return 1;
  }
  // The chain's lists live from one call to the next (a step never starts another chain), so
  // that an evaluation does not allocate them for every bracket pair.
  OperatorChain& chain = operatorChain;
  std::vector<std::size_t>& at = chain.at;
  at.assign(1, first);
  for (std::size_t i = second; i < text.size(); ++i)
    if (isOperator(text, i)) at.push_back(i);
  const std::size_t n = at.size();
  // Operand j lies in front of operator j; operand n behind the last one. A computed operand
  // holds its value; the others are still the text between their operators.
  std::vector<ChainOperand>& operands = chain.operands;
  if (operands.size() < n + 1) operands.resize(n + 1);
  for (std::size_t j = 0; j <= n; ++j) {
    operands[j].begin = j == 0 ? 0 : at[j - 1] + 1;
    operands[j].end = j == n ? text.size() : at[j];
    operands[j].isComputed = false;
  }
  // Operators still standing, as a list; operand ids on either side of each.
  std::vector<std::size_t>&previous = chain.previous, &next = chain.next, &left = chain.left, &right = chain.right;
  previous.resize(n);
  next.resize(n);
  left.resize(n);
  right.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    previous[j] = j == 0 ? n : j - 1;  // n: none
    next[j] = j + 1;                   // n: none
    left[j] = j;
    right[j] = j + 1;
  }
  // The operators of each class in the order they are applied.
  std::vector<std::size_t>* members = chain.members;
  for (std::size_t k = 0; k < kClassCount; ++k) members[k].clear();
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t k = kClassOfChar[static_cast<unsigned char>(text[at[j]])];
    if (k < kClassCount) members[k].push_back(j);
  }
  std::size_t last = 0;  // the operand that holds the value at the end
  bool afterStep = false;
  for (std::size_t k = 0; k < kClassCount; ++k) {
    if (kClasses[k].search == 1) std::reverse(members[k].begin(), members[k].end());
    for (std::size_t j : members[k]) {
      // the step's value replaces its left operand's, which a failed step leaves as it was
      ChainOperand& joined = operands[left[j]];
      if (!chainStep(text[at[j]], text, joined, operands[right[j]], joined.computed, afterStep)) {
        // The turn that failed still tries the first operator of every looser class that has
        // one; their messages, faults and warnings replace those before, their values are
        // dropped. The message a formula ends with is that of the last of them.
        for (std::size_t later = k + 1; later < kClassCount; ++later) {
          if (members[later].empty()) continue;
          const std::size_t first = kClasses[later].search == 1 ? members[later].back() : members[later].front();
          ExtReal dropped;
          static_cast<void>(chainStep(text[at[first]], text, operands[left[first]], operands[right[first]], dropped));
        }
        return 0;
      }
      joined.isComputed = true;
      if (next[j] != n) left[next[j]] = left[j];
      if (previous[j] != n) {
        right[previous[j]] = left[j];
        next[previous[j]] = next[j];
      }
      if (next[j] != n) previous[next[j]] = previous[j];
      last = left[j];
      afterStep = true;
    }
  }
  text = valueMark(operands[last].computed);
  return 1;
}

int applyOperator(char op, std::string& left, std::string& right, std::string& mark) {
  if (!checkOperandChars(left) || !checkOperandChars(right)) return 0;

  CurrentOperation& current = engine.currentOperation;
  current.left = parseNumber(left);
  if (engine.percentFlag) engine.errorText = chooseText("wrong usage of percent", "falsche Verwendung von Prozent");
  current.right = parseNumber(right);
  const bool percent = engine.percentFlag;
  current.op = op;
  ExtReal r;
  if (!guardedStep(op, percent, r)) return 0;
  mark = valueMark(r);
  return 1;
}

int operateOnValues(char op, ExtReal left, ExtReal right, bool percent, ExtReal& result) {
  CurrentOperation& current = engine.currentOperation;
  current.left = left;
  current.right = right;
  current.op = op;
  engine.percentFlag = percent;
  return guardedStep(op, percent, result);
}

ExtReal operatorValue(char op, ExtReal left, ExtReal right, bool percent) {
  return computeStep(op, left, right, percent);
}

void chainSteps(const std::string& operators, std::vector<ChainStep>& steps) {
  // the bookkeeping of reduceOperators, without the operands
  steps.clear();
  const std::size_t n = operators.size();
  std::vector<std::size_t> previous(n), next(n), left(n), right(n);
  for (std::size_t j = 0; j < n; ++j) {
    previous[j] = j == 0 ? n : j - 1;
    next[j] = j + 1;
    left[j] = j;
    right[j] = j + 1;
  }
  std::vector<std::size_t> members[kClassCount];
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t k = kClassOfChar[static_cast<unsigned char>(operators[j])];
    if (k < kClassCount) members[k].push_back(j);
  }
  for (std::size_t k = 0; k < kClassCount; ++k) {
    if (kClasses[k].search == 1) std::reverse(members[k].begin(), members[k].end());
    for (std::size_t j : members[k]) {
      steps.push_back({j, left[j], right[j]});
      if (next[j] != n) left[next[j]] = left[j];
      if (previous[j] != n) {
        right[previous[j]] = left[j];
        next[previous[j]] = next[j];
      }
      if (next[j] != n) previous[next[j]] = previous[j];
    }
  }
}

namespace {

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

}  // namespace

ExtReal correctedDivide(ExtReal a, ExtReal b) {
  ExtReal q = operate(a, '/', b);
  if (engine.divisionFlaw && engine.intFormat.width == 0 && std::fabs(a - q * b) > 1e-12L) {
    q = (3 * a) / (3 * b);
    if (hooks.divisionBeep) hooks.divisionBeep(2000, 200);
  }
  return q;
}

void detectDivisionFlaw() {
  volatile ExtReal a = 5505001.0L, b = 294911.0L;
  const ExtReal r = a - b * (a / b);
  engine.divisionFlaw = std::fabs(static_cast<double>(r)) > 1e-12;
}
