// Formula resolution: the first pass (comments, blanks, alternative characters, names and
// constants), the character codes, the syntax checks, and the brackets resolved innermost first
// with their functions, down to one value text.
#include "engine/formula.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/engine_state.h"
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
        prefix = prefixInOperandAfter(w, w.size() - 1, prefix);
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
    if (isDigitChar(a) && isDigitChar(b)) {
      // two digits pass every check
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
// are resolved and their values printed; those that hold one stay as they are, and so does
// everything from the first pair that fails, which is left to each evaluation to meet in turn.
void resolveKnownBrackets(std::string& w) {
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
        std::string value = out.substr(start);
        printValueMarks(value);
        out.resize(start);
        out += value;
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
  engine.values.clear();
  w.swap(out);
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
    resolveKnownBrackets(prepared.working);
  } else if (!engine.errorText.empty()) {
    prepared.failure = engine.errorText;
    prepared.working.clear();
  }
  engine.errorText.clear();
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
