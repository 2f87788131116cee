// Formula resolution: the first pass (comments, blanks, alternative characters, names and
// constants), the character codes, the syntax checks, and the brackets resolved innermost first
// with their functions, down to one value text.
#include "engine/formula.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

#include "engine/engine_state.h"
#include "engine/fault_guard.h"
#include "engine/functions.h"
#include "engine/number_reader.h"
#include "engine/operators.h"
#include "engine/text_primitives.h"

namespace {

// Equal brackets: 1 when the text still holds an operator or bracket; else a message or 0.
int checkBrackets(const std::string& text);

constexpr char kMiddleDot = static_cast<char>(0xFA);

std::string withName(const char* format, const std::string& name) {
  std::string text;
  const std::string f = format;
  const std::size_t at = f.find("%s");
  text = f.substr(0, at) + name + f.substr(at + 2);
  return text;
}

bool isCopiedAsciiMarker(const std::string& w, std::size_t literal) {
  // w ends with "#a" that is not itself the character of an earlier code
  const std::size_t n = w.size();
  return n >= 2 && w[n - 1] == 'a' && w[n - 2] == '#' && literal != n - 2;
}

// Builds the working copy. Returns 0 with the message on failure. `probes` (ascending) are the
// places of the formula that stand for an unknown's value: each becomes one kProbeMark, read
// like a digit. A place that would be the character of a #a code clears `preparable`.
int firstPass(const std::string& formula, std::string& w, const std::vector<std::size_t>* probes,
              bool& preparable) {
  std::size_t nextProbe = 0;
  w.clear();
  w.reserve(formula.size() + 16);
  std::string name;
  bool comment = false;
  bool codeCharacter = false;                  // the next character is that of a #a code
  std::size_t literal = std::string::npos;     // position in w of the last such character
  bool prefix = false;                         // a $ or # stands in the operand at w's end
  for (std::size_t i = 0; i < formula.size(); ++i) {
    char c = formula[i];
    const bool probe = probes && nextProbe < probes->size() && (*probes)[nextProbe] == i;
    if (probe) ++nextProbe;
    if (comment) {
      comment = c != ']';
      continue;
    }
    if (!probe && !codeCharacter && name.empty()) {
      // The characters of nearly every formula, taken as the steps below take them: a digit or
      // point is a number character and leaves the prefix as it was; these operators and brackets
      // are not rewritten, end no name and end a prefix as the rule says.
      if (isDigitChar(c) || c == '.') {
        w += c;
        continue;
      }
      if (c == '+' || c == '-' || c == '/' || c == '^' || c == '(' || c == ')' ||
          (c == '*' && (i == 0 || formula[i - 1] != '*'))) {
        w += c;
        // without a prefix before, none of these starts one
        if (prefix) prefix = prefixInOperandAfter(w, w.size() - 1, prefix);
        continue;
      }
    }
    if (probe) {
      if (codeCharacter) {
        preparable = false;
        return 0;
      }
      w += kProbeMark;
      if (resolveName(w, name, false)) return 0;
      name.clear();
      prefix = prefixInOperandAfter(w, w.size() - 1, prefix);
      continue;
    }
    if (codeCharacter) {
      // the character behind #a stands for its code, whatever it is
      codeCharacter = false;
      literal = w.size();
      w += c;
      prefix = prefixInOperandAfter(w, literal, prefix);
      continue;
    }
    if (c == '[') {
      comment = true;
      continue;
    }
    if (c == ' ') continue;
    if (isUnitMark(formula, i) && (i + 1 == formula.size() || isOperatorOrBracket(formula, i + 1))) continue;
    const char before = w.empty() ? '\0' : w.back();
    if (c == ',') {
      c = '.';
    } else if (c == '"') {
      c = '\'';
    } else if (c == 'h' && before != '#') {
      c = '\'';
    } else if (c == kMiddleDot) {
      c = '*';
    } else if (c == 'A' && before == '#') {
      c = 'a';
    } else if (c == '*' && i > 0 && formula[i - 1] == '*' && before == '*') {
      w.back() = '^';
      continue;
    }
    w += c;
    if (isCopiedAsciiMarker(w, literal)) codeCharacter = true;
    const std::size_t last = w.size() - 1;
    const bool numberOrOperator = isNumberCharGiven(w, last, prefix) || isOperatorOrBracket(w, last);
    prefix = prefixInOperandAfter(w, last, prefix);
    if (numberOrOperator) {
      if (!name.empty() && c == '(') {
        if (!functionIdOf(name)) {
          engine.errorText = withName("? %s()", name);
          return 0;
        }
        const std::size_t nameStart = last - name.size();
        if (nameStart > 0 && !isOperatorOrBracket(w, nameStart - 1)) {
          engine.errorText = withName(chooseText("operator at the left of function \"%s\" missing",
                                                 "Rechenzeichen vor Funktion \"%s\" fehlt"),
                                      name);
          return 0;
        }
      } else if (resolveName(w, name, false)) {
        return 0;
      } else if (!name.empty()) {
        prefix = prefixInOperand(w, w.size());  // a constant's value took the place of its name
      }
      name.clear();
    } else {
      name += c;
    }
  }
  if (comment) {
    engine.errorText = chooseText("comment bracket [ ] open", "Kommentarklammern [ ] offen");
    return 0;
  }
  if (codeCharacter) {
    // "#a" typed, its character not yet: an incomplete formula
    engine.errorText = kIncomplete;
    return 0;
  }
  if (resolveName(w, name, true)) return 0;
  if (!w.empty() && w[0] == '-' && !isNumberChar(w, 1)) w.insert(0, "0");
  return 1;
}

void applyCharacterCodes(std::string& w) {
  for (std::size_t at = w.find("#a"); at != std::string::npos && at + 2 < w.size(); at = w.find("#a", at + 3)) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(static_cast<unsigned char>(w[at + 2])));
    w.replace(at, 3, digits, 3);
  }
}

int fail(const char* english, const char* german) {
  engine.errorText = chooseText(english, german);
  return 0;
}

int checkFormula(const std::string& w) {
  if (w.empty() || isOperator(w, w.size() - 1)) {
    engine.errorText = kIncomplete;
    return 0;
  }
  if (!isNumberChar(w, 0) && !isBracket(w, 0) && !isLetter(w, 0)) return fail("number missing", "Zahl fehlt");
  bool opB = isOperator(w, 0);
  for (std::size_t p = 0; p + 1 < w.size(); ++p) {
    const char a = w[p], b = w[p + 1];
    const bool opA = opB;
    if ((isDigitChar(a) || a == '.') && (isDigitChar(b) || b == '.')) {
      // two digits or points pass every check
      opB = false;
      continue;
    }
    opB = isOperator(w, p + 1);
    if (isBracket(w, p) && isBracket(w, p + 1) && a != b) {
      if (a == '(') return fail("number between brackets missing", "Zahl zwischen Klammern fehlt");
      return fail("operator between brackets missing", "Rechenzeichen zwischen Klammern fehlt");
    }
    if (opA && opB && b != '-') return fail("number between operators missing", "Zahl zwischen Rechenzeichen fehlt");
    if (opA && b == ')') return fail("number near bracket missing", "Zahl bei Klammer fehlt");
    if (((!opA && !isLetter(w, p) && b == '(') || (a == ')' && !opB)) && a != b && !(a == ')' && b == '%'))
      return fail("operator near bracket missing", "Rechenzeichen bei Klammer fehlt");
    if (a == '(' && opB && b != '-') return fail("number after bracket missing", "Zahl nach Klammer fehlt");
  }
  return 1;
}

void negateValueText(std::string& value) {
  if (isValueMark(value))
    value = valueMark(-markedValue(value));
  else if (!value.empty() && value[0] == 'm')
    value.erase(0, 1);
  else
    value.insert(0, 1, 'm');
}

// Replaces the pair that opens at `open`, the last character of `w` (its closing bracket is not
// copied yet), with the stretch in front of it, by the content's value; `start` is where the
// value begins. The stretch is a function name, sign marks, or sign marks and a function name.
// On failure w is unchanged.
int resolvePair(std::string& w, std::size_t open, std::size_t& start) {
  std::string content = w.substr(open + 1);
  if (!evaluateFormula(content, 0)) return 0;
  start = open;
  while (start > 0 && !isOperatorOrBracket(w, start - 1)) --start;
  std::size_t signs = 0;
  while (start + signs < open && w[start + signs] == 'm') ++signs;
  if (start + signs < open) {
    const std::string name = w.substr(start + signs, open - start - signs);
    if (!functionIdOf(name)) return fail("operator near bracket missing", "Rechenzeichen bei Klammer fehlt");
    if (!applyFunction(name, content)) return 0;
  }
  if (signs % 2 == 1) negateValueText(content);
  w.resize(start);
  w += content;
  return 1;
}

// The bracket pairs innermost first, in the order of their closing brackets, then the operator
// chain of what is left. The text is written once from left to right: an opening bracket's
// place is kept on a stack, and a closing bracket finds its pair there and replaces it at the
// end of what is written so far. A text that still holds an opening bracket when every pair is
// resolved had a closing bracket before its opening one.
int resolveBrackets(std::string& w) {
  if (w.find('(') == std::string::npos) {
    // no pair (and, balanced, no closing bracket): the text is the operator chain as it stands
    return reduceOperators(w);
  }
  std::string out;
  out.reserve(w.size());
  std::vector<std::size_t> opens;
  for (const char c : w) {
    if (c == ')' && !opens.empty()) {
      const std::size_t open = opens.back();
      opens.pop_back();
      std::size_t start = 0;
      if (!resolvePair(out, open, start)) return 0;
      continue;
    }
    if (c == '(') opens.push_back(out.size());
    out += c;
  }
  if (!opens.empty()) return fail("brackets error", "Klammerfehler");
  if (!reduceOperators(out)) return 0;
  w.swap(out);
  return 1;
}

// The same for a formula whose unknown is still open (kProbeMark): pairs that hold no unknown
// are resolved, and their values stay marks, as the whole text's evaluation has them (a printed
// value would not always do: a sign in front of a pair drops a % behind a mark and keeps one
// behind a number's text); those that hold one stay as they are, and so does everything from the
// first pair that fails, which is left to each evaluation to meet in turn. `values` receives what
// the marks left stand for, the marks renumbered from 0.
void resolveKnownBrackets(std::string& w, std::vector<ExtReal>& values) {
  std::string out;
  out.reserve(w.size());
  struct Open {
    std::size_t place;
    bool holdsUnknown;
  };
  std::vector<Open> opens;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const char c = w[i];
    if (c == kProbeMark && !opens.empty()) opens.back().holdsUnknown = true;
    if (c == ')' && !opens.empty()) {
      const Open open = opens.back();
      opens.pop_back();
      std::size_t start = 0;
      if (open.holdsUnknown) {
        if (!opens.empty()) opens.back().holdsUnknown = true;
      } else if (resolvePair(out, open.place, start)) {
        continue;
      } else {
        out.append(w, i, std::string::npos);
        break;
      }
    }
    if (c == '(') opens.push_back({out.size(), false});
    out += c;
  }
  engine.errorText.clear();
  // only the values that marks still stand for are kept
  values.clear();
  w.clear();
  for (std::size_t i = 0; i < out.size();) {
    if (out[i] != kValueMark) {
      w += out[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (end < out.size() && isDigitChar(out[end])) ++end;
    w += kValueMark;
    w += std::to_string(values.size());
    values.push_back(markedValue(out.substr(i, end - i)));
    i = end;
  }
  engine.values.clear();
}

// The text is one value mark and nothing else.
bool isLoneValueMark(const std::string& w) {
  if (w.size() < 2 || w[0] != kValueMark) return false;
  for (std::size_t i = 1; i < w.size(); ++i)
    if (!isDigitChar(w[i])) return false;
  return true;
}

// The end of every evaluation: signs that met, the points, and the characters of a lone number.
// A top-level result that is one finite computed value may be handed over as it is (`held`): its
// value text would pass every step below unchanged and read back to the same value.
int finishValue(std::string& w, int topLevel, HeldValue* held = nullptr) {
  if (!engine.errorText.empty()) return 0;
  if (held && isLoneValueMark(w)) {
    const ExtReal value = markedValue(w);
    if (std::isfinite(value)) {
      held->value = value;
      held->held = true;
      return 1;
    }
  }
  if (topLevel) printValueMarks(w);
  const std::size_t signs = w.find("mm");
  if (signs != std::string::npos) w.erase(signs, 2);
  mergePoints(w);
  // A lone number is left here unread, and the first pass judged its characters before the
  // rest of the text was there: "4%2" or the letter behind a #a code would reach the formats,
  // which read the leading digits only. Every operand of an operator is checked the same way.
  if (w.find('m') == std::string::npos) return checkOperandChars(w);
  std::string number = w;
  for (char& c : number)
    if (c == 'm') c = '-';
  return checkOperandChars(number);
}

// The first pass, the character codes and the checks: the working copy, signs marked.
int prepareText(const std::string& text, std::string& w, const std::vector<std::size_t>* probes, bool& preparable) {
  if (!firstPass(text, w, probes, preparable)) return 0;
  applyCharacterCodes(w);
  if (!checkFormula(w)) return 0;
  markSigns(w);
  return 1;
}

bool containsOperator(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (isOperator(text, i)) return true;
  return false;
}

// The rest of a top-level evaluation from the working copy on; the value text in `w`, or the
// value in `held`.
int resolveWorking(std::string& w, HeldValue* held = nullptr) {
  if (checkBrackets(w) && !resolveBrackets(w)) return 0;
  return finishValue(w, 1, held);
}

int checkBrackets(const std::string& text) {
  std::size_t opening = 0, closing = 0;
  bool operatorOrBracket = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    opening += text[i] == '(';
    closing += text[i] == ')';
    if (!operatorOrBracket && isOperator(text, i)) operatorOrBracket = true;
  }
  if (opening > closing) return fail(") missing", ") fehlt");
  if (closing > opening) return fail("( missing", "( fehlt");
  return (operatorOrBracket || opening > 0) ? 1 : 0;
}

// The value steps of a prepared formula. The working copy is read as resolveBrackets and the
// operator chain would meet it: each bracket pair's content is a chain of operands, each operand a
// number, the unknown's value (which stands alone in its pair), or a pair with sign marks and a
// function name in front of it, each maybe with a % behind it. What holds no value of the unknown
// is computed here once; a formula with anything else is left to the text.
struct StepValue {
  bool constant = true;
  ExtReal value = 0;
  std::uint32_t reg = 0;
  bool computed = false;  // a step's value; else a number's text, which would be left as it stands
  bool percent = false;   // a % behind it
};

struct StepChain {
  std::vector<StepValue> operands;
  std::string operators;
  int signs = 0;             // sign marks in front of the pair
  int function = 0;          // the function in front of it
  bool negateFirst = false;  // a minus that starts the content is the first operand's sign
};

// A value as the solver writes it: a decimal number with a sign, digits with at most one point,
// an exponent with digits.
bool isPlainDecimal(const std::string& t) {
  constexpr char minus = '-';
  std::size_t i = 0;
  if (i < t.size() && t[i] == minus) ++i;
  std::size_t digits = 0;
  while (i < t.size() && isDigitChar(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigitChar(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && t[i] == 'e') {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == minus)) ++i;
    const std::size_t from = i;
    while (i < t.size() && isDigitChar(t[i])) ++i;
    if (i == from) return false;
  }
  return i == t.size();
}

struct StepCompiler {
  PreparedFormula& prepared;
  std::vector<ChainStep> order;

  std::uint32_t newRegister() { return prepared.registers++; }

  bool negate(StepValue& a) {
    if (a.constant) {
      a.value = -a.value;
      return true;
    }
    PreparedStep s;
    s.kind = PreparedStep::Negation;
    s.left = a.reg;
    s.out = a.reg;
    prepared.steps.push_back(s);
    return true;
  }

  // The argument's % means nothing to a function.
  bool function(int id, StepValue& a) {
    a.percent = false;
    if (a.constant) {
      if (!applyFunctionToValue(id, a.value, a.value)) return false;
    } else {
      PreparedStep s;
      s.kind = PreparedStep::Function;
      s.function = id;
      s.left = a.reg;
      s.out = a.reg;
      prepared.steps.push_back(s);
    }
    a.computed = true;
    return true;
  }

  // A % behind the right operand is the step's percent; behind the left one it fails every time.
  bool operate(char op, StepValue& a, const StepValue& b) {
    if (a.percent) return false;
    if (a.constant && b.constant) {
      ExtReal r;
      if (!operateOnValues(op, a.value, b.value, b.percent, r)) return false;
      a.value = r;
    } else {
      PreparedStep s;
      s.kind = PreparedStep::Operator;
      s.op = op;
      s.percent = b.percent;
      s.leftConstant = a.constant;
      s.rightConstant = b.constant;
      s.left = a.reg;
      s.right = b.reg;
      s.leftValue = a.value;
      s.rightValue = b.value;
      s.out = a.constant ? b.reg : a.reg;
      prepared.steps.push_back(s);
      a.constant = false;
      a.reg = s.out;
    }
    a.computed = true;
    return true;
  }

  // The chain's value: its operators applied as the operator chain applies them.
  bool reduce(StepChain& chain, StepValue& result) {
    if (!chain.operators.empty()) {
      chainSteps(chain.operators, order);
      for (const ChainStep& step : order)
        if (!operate(chain.operators[step.op], chain.operands[step.left], chain.operands[step.right])) return false;
    }
    result = chain.operands[0];
    return true;
  }

  // A number of the working copy as an operator step reads it: checked, then read; false when
  // that fails.
  static bool readOperand(const std::string& token, StepValue& value) {
    if (token.find(kProbeMark) != std::string::npos) return false;
    value.computed = token.find(kValueMark) != std::string::npos;
    std::string operand = token;
    for (char& c : operand)
      if (c == 'm') c = '-';
    bool read = checkOperandChars(operand) != 0;
    if (read) {
      value.value = parseNumber(operand);
      value.percent = engine.percentFlag;
      read = engine.errorText.empty();
    }
    engine.errorText.clear();
    engine.percentFlag = false;
    return read;
  }

  // In integer mode a bracket's content without an operator gets "+0", as it is prepared.
  void addIntegerStep(StepChain& chain) {
    if (engine.intFormat.width == 0 || !chain.operators.empty()) return;
    chain.operators = "+";
    chain.operands.push_back(StepValue{});
  }

  // An operand ends the chain's list: the content's leading minus goes to the first one.
  bool add(StepChain& chain, StepValue value) {
    if (chain.negateFirst && chain.operands.empty() && !negate(value)) return false;
    chain.operands.push_back(value);
    return true;
  }

  bool compile(const std::string& w) {
    std::vector<StepChain> chains(1);
    bool expectOperand = true;
    std::size_t i = 0;
    while (i < w.size()) {
      StepChain& chain = chains.back();
      if (!expectOperand) {
        if (isOperator(w, i)) {
          chain.operators += w[i++];
          expectOperand = true;
          continue;
        }
        if (w[i] != ')' || chains.size() == 1) return false;
        addIntegerStep(chain);
        StepValue value;
        if (!reduce(chain, value)) return false;
        if (chain.function && !function(chain.function, value)) return false;
        // a sign in front of the pair drops a % behind a computed value and keeps one behind a
        // number's text: that is left to the text
        if (chain.signs % 2 == 1 && (value.percent || !negate(value))) return false;
        chains.pop_back();
        if (i + 1 < w.size() && w[i + 1] == '%') {
          // a second % is no digit, and so is one behind a number's text that may end in a letter
          if (value.percent || (value.constant && !value.computed)) return false;
          value.percent = true;
          ++i;
        }
        if (!add(chains.back(), value)) return false;
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < w.size() && !isOperatorOrBracket(w, end)) ++end;
      if (end < w.size() && w[end] == '(') {
        StepChain inner;
        std::size_t name = i;
        while (name < end && w[name] == 'm') ++name;
        inner.signs = static_cast<int>(name - i);
        if (name < end) {
          inner.function = functionIdOf(w.substr(name, end - name));
          if (!inner.function) return false;
        }
        i = end + 1;
        // as a bracket's content is prepared: a minus at its start is a sign, and two signs cancel
        if (i < w.size() && w[i] == '-') {
          if (i + 1 < w.size() && w[i + 1] == 'm') {
            i += 2;
          } else {
            inner.negateFirst = true;
            ++i;
          }
        }
        chains.push_back(inner);
        continue;
      }
      const std::string token = w.substr(i, end - i);
      StepValue value;
      if (token.size() == 1 && token[0] == kProbeMark) {
        // the value stands alone in its pair
        if (chains.size() == 1 || end >= w.size() || w[end] != ')' || i == 0 || w[i - 1] != '(') return false;
        value.constant = false;
        value.reg = newRegister();
        prepared.valueRegisters.push_back(value.reg);
      } else if (!readOperand(token, value)) {
        return false;
      }
      if (!add(chain, value)) return false;
      i = end;
      expectOperand = false;
    }
    if (chains.size() != 1 || expectOperand) return false;
    StepValue value;
    if (!reduce(chains[0], value)) return false;
    // the end prints a computed value; a number text that went through unchanged is left to the text
    if (value.constant || !value.computed || value.percent) return false;
    prepared.result = value.reg;
    return true;
  }
};

void compileSteps(PreparedFormula& prepared) {
  // the "+0" that integer mode adds to a formula without an operator would depend on the value's sign
  if (engine.divisionFlaw || !prepared.failure.empty() || (engine.intFormat.width != 0 && !prepared.holdsOperator))
    return;
  StepCompiler compiler{prepared, {}};
  prepared.intFormat = engine.intFormat;
  prepared.stepsUsable = compiler.compile(prepared.working);
  if (!prepared.stepsUsable) {
    prepared.steps.clear();
    prepared.valueRegisters.clear();
    prepared.registers = 0;
  }
  engine.errorText.clear();
}

// The value steps for one value; false when a step fails (its message is then the text's to give).
// The steps are guarded as one run: a step that faults, or fails with a message, fails the run.
bool runSteps(const PreparedFormula& prepared, const std::string& value, std::string& text) {
  if (!prepared.stepsUsable || engine.intFormat.width != prepared.intFormat.width ||
      engine.intFormat.isSigned != prepared.intFormat.isSigned || engine.divisionFlaw || !isPlainDecimal(value))
    return false;
  // an integer step counts its warnings; a run that fails leaves them to the text
  int warnings[kWarningCount];
  std::copy(std::begin(engine.warningCounters), std::end(engine.warningCounters), warnings);
  // one register for each place of the value, each step's value taking the place of its operand's
  std::vector<ExtReal> registers(prepared.registers);
  const ExtReal x = leadingDecimal(value);
  for (std::uint32_t r : prepared.valueRegisters) registers[r] = x;
  // a step that fails with a message or outside a function's domain ends the run at once; a
  // fault shows in the status at the end
  bool failed = false;
  beginGuard(OperationKind::Operator);
  for (const PreparedStep& s : prepared.steps) {
    const ExtReal a = s.leftConstant ? s.leftValue : registers[s.left];
    switch (s.kind) {
      case PreparedStep::Operator:
        registers[s.out] = operatorValue(s.op, a, s.rightConstant ? s.rightValue : registers[s.right], s.percent);
        failed = !engine.errorText.empty();
        break;
      case PreparedStep::Function:
        failed = !functionValue(s.function, a, registers[s.out]);
        break;
      case PreparedStep::Negation:
        registers[s.out] = -a;
        break;
    }
    if (failed) break;
  }
  if (!endGuard() || failed) {
    std::copy(std::begin(warnings), std::end(warnings), std::begin(engine.warningCounters));
    return false;
  }
  text = valueText(registers[prepared.result]);
  return true;
}

}  // namespace

namespace {

int evaluateTopLevel(std::string& text, HeldValue* held) {
  engine.errorText.clear();
  engine.values.clear();
  std::string w;
  bool preparable = true;
  if (!prepareText(text, w, nullptr, preparable)) return 0;
  if (engine.intFormat.width != 0 && !containsOperator(w)) w += "+0";
  if (!resolveWorking(w, held)) return 0;
  if (held && held->held) return 1;
  text.swap(w);
  return 1;
}

}  // namespace

int evaluateFormulaHeld(std::string& text, HeldValue& held) {
  held = HeldValue{};
  return evaluateTopLevel(text, &held);
}

int evaluateFormula(std::string& text, int topLevel) {
  if (topLevel) return evaluateTopLevel(text, nullptr);
  engine.errorText.clear();
  // A bracket's content holds no bracket: it only needs the operator turns. The formula was
  // prepared as a whole, but a minus right behind "(" is a sign only now that it starts a
  // text. The content is worked on in place: on a failure its caller drops it anyway.
  prepareBracketContent(text);
  if (!reduceOperators(text)) return 0;
  return finishValue(text, 0);
}

int prepareFormula(const std::string& text, const std::vector<std::size_t>& probes, PreparedFormula& prepared) {
  prepared = PreparedFormula{};
  if (probes.empty()) {
    prepared.constant = true;
    prepared.constantText = text;
    prepared.constantReturn = evaluateFormula(prepared.constantText, 1);
    prepared.constantMessage = engine.errorText;
    engine.errorText.clear();
    return 1;
  }
  prepared.text = text;
  prepared.probes = probes;
  engine.errorText.clear();
  engine.values.clear();
  bool preparable = true;
  if (!prepareText(text, prepared.working, &probes, preparable)) {
    if (!preparable) return 0;
    prepared.failure = engine.errorText;
    prepared.working.clear();
    return 1;
  }
  prepared.holdsOperator = containsOperator(prepared.working);
  // The bracket counts do not depend on the unknown's value; an unbalanced formula fails alike
  // for every value.
  if (checkBrackets(prepared.working)) {
    resolveKnownBrackets(prepared.working, prepared.values);
  } else if (!engine.errorText.empty()) {
    prepared.failure = engine.errorText;
    prepared.working.clear();
  }
  engine.errorText.clear();
  engine.values = prepared.values;
  compileSteps(prepared);
  engine.values.clear();
  return 1;
}

int evaluatePrepared(const PreparedFormula& prepared, const std::string& value, std::string& text) {
  if (prepared.constant) {
    text = prepared.constantText;
    engine.errorText = prepared.constantMessage;
    return prepared.constantReturn;
  }
  engine.errorText.clear();
  engine.values.clear();
  const auto failed = [&] {
    // as the evaluation of the whole text leaves it: the formula unchanged
    text.clear();
    std::size_t from = 0;
    for (std::size_t place : prepared.probes) {
      text.append(prepared.text, from, place - from);
      text += value;
      from = place + 1;
    }
    text.append(prepared.text, from, std::string::npos);
    return 0;
  };
  if (!prepared.failure.empty()) {
    failed();
    engine.errorText = prepared.failure;
    return 0;
  }
  if (runSteps(prepared, value, text)) return 1;
  engine.errorText.clear();
  engine.values = prepared.values;
  // The value's text as the first pass and the sign marks would have left it.
  std::string marked = value;
  for (std::size_t i = 1; i < marked.size(); ++i)
    if (marked[i] == '-' && marked[i - 1] == 'e') marked[i] = 'm';
  std::string w;
  w.reserve(prepared.working.size() + 8 * marked.size());
  bool probed = false;
  for (const char c : prepared.working) {
    if (c == kProbeMark) {
      w += marked;
      probed = true;
    } else {
      w += c;
    }
  }
  // a minus that starts the value behind its bracket counts as an operator
  const bool holdsOperator = prepared.holdsOperator || (probed && !value.empty() && value[0] == '-');
  if (engine.intFormat.width != 0 && !holdsOperator) w += "+0";
  if (!resolveWorking(w)) {
    const std::string message = engine.errorText;
    failed();
    engine.errorText = message;
    return 0;
  }
  text.swap(w);
  return 1;
}
