// The previous formula resolution, kept to compare the engine with: it searched the innermost
// bracket pair from the start of the text and the operator of each step from an end, and edited
// the text in place, so its cost grew with the square of the formula's length. Not part of the
// program; bench/resolution_compare.cpp runs both on the same formulas.
#include "bench/reference_resolution.h"

#include <cstdio>

#include "engine/engine_state.h"
#include "engine/functions.h"
#include "engine/number_reader.h"
#include "engine/operators.h"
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

void printValueMarksInPlace(std::string& text) {
  for (std::size_t at = text.find(kValueMark); at != std::string::npos; at = text.find(kValueMark, at)) {
    std::size_t end = at + 1;
    while (end < text.size() && isDigitChar(text[end])) ++end;
    const std::string value = valueText(markedValue(text.substr(at, end - at)));
    text.replace(at, end - at, value);
    at += value.size();
  }
}

void referencePrepareForOperators(std::string& text) {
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

char referenceOperatorStep(char o1, char o2, std::string& text, int search);

int referenceReduceOperators(std::string& text) {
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
      if (referenceOperatorStep(kClasses[k].first, kClasses[k].second, text, kClasses[k].search)) {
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

char referenceOperatorStep(char o1, char o2, std::string& text, int search) {
  const std::size_t at = findOperator(text, o1, o2, search);
  if (at == std::string::npos) return 0;
  const char op = text[at];
  std::size_t begin = at;
  while (begin > 0 && !isOperatorOrBracket(text, begin - 1)) --begin;
  std::size_t end = at + 1;
  while (end < text.size() && !isOperatorOrBracket(text, end)) ++end;
  std::string left = operandText(text, begin, at);
  std::string right = operandText(text, at + 1, end);
  std::string mark;
  if (!applyOperator(op, left, right, mark)) return 0;
  text.replace(begin, end - begin, mark);
  return op;
}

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

// Builds the working copy. Returns 0 with the message on failure.
int firstPass(const std::string& formula, std::string& w) {
  w.clear();
  w.reserve(formula.size() + 16);
  std::string name;
  bool comment = false;
  bool codeCharacter = false;                  // the next character is that of a #a code
  std::size_t literal = std::string::npos;     // position in w of the last such character
  bool prefix = false;                         // a $ or # stands in the operand at w's end
  for (std::size_t i = 0; i < formula.size(); ++i) {
    char c = formula[i];
    if (comment) {
      comment = c != ']';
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
  for (std::size_t p = 0; p + 1 < w.size(); ++p) {
    const char a = w[p], b = w[p + 1];
    const bool opA = isOperator(w, p), opB = isOperator(w, p + 1);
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

// The innermost bracket pair: the first closing bracket whose last bracket before it opens.
bool findInnermostPair(const std::string& w, std::size_t& open, std::size_t& close, bool& sawOpen) {
  sawOpen = false;
  bool lastWasOpen = false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] == '(') {
      open = i;
      sawOpen = lastWasOpen = true;
    } else if (w[i] == ')') {
      if (lastWasOpen) {
        close = i;
        return true;
      }
      lastWasOpen = false;
    }
  }
  return false;
}

void negateValueText(std::string& value) {
  if (isValueMark(value))
    value = valueMark(-markedValue(value));
  else if (!value.empty() && value[0] == 'm')
    value.erase(0, 1);
  else
    value.insert(0, 1, 'm');
}

// Replaces the pair at open..close, with the stretch in front of it, by the content's value. The
// stretch is a function name, sign marks, or sign marks and a function name.
int resolvePair(std::string& w, std::size_t open, std::size_t close) {
  std::string content = w.substr(open + 1, close - open - 1);
  if (!referenceEvaluateFormula(content, 0)) return 0;
  std::size_t start = open;
  while (start > 0 && !isOperatorOrBracket(w, start - 1)) --start;
  std::size_t signs = 0;
  while (start + signs < open && w[start + signs] == 'm') ++signs;
  if (start + signs < open) {
    const std::string name = w.substr(start + signs, open - start - signs);
    if (!functionIdOf(name)) return fail("operator near bracket missing", "Rechenzeichen bei Klammer fehlt");
    if (!applyFunction(name, content)) return 0;
  }
  if (signs % 2 == 1) negateValueText(content);
  w.replace(start, close + 1 - start, content);
  return 1;
}


int referenceCheckBrackets(const std::string& text) {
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

int referenceEvaluateFormula(std::string& text, int topLevel) {
  engine.errorText.clear();
  // A bracket's content is worked on in place: on a failure its caller drops it anyway.
  std::string working;
  std::string& w = topLevel ? working : text;
  if (topLevel) {
    engine.values.clear();
    if (!firstPass(text, w)) return 0;
    applyCharacterCodes(w);
    if (!checkFormula(w)) return 0;
  }
  // A bracket's content holds no bracket: it only needs the operator turns. The formula was
  // prepared as a whole, but a minus right behind "(" is a sign only now that it starts a text.
  if (topLevel)
    referencePrepareForOperators(w);
  else
    prepareBracketContent(w);
  if (!topLevel && !referenceReduceOperators(w)) return 0;
  // The brackets are counted once: each pair resolved takes one of each kind away, so they stay
  // balanced, and the pairs go first, innermost first, before the operator turns.
  if (topLevel && referenceCheckBrackets(w)) {
    for (;;) {
      std::size_t open = 0, close = 0;
      bool sawOpen = false;
      if (findInnermostPair(w, open, close, sawOpen)) {
        if (!resolvePair(w, open, close)) return 0;
        continue;
      }
      if (sawOpen) return fail("brackets error", "Klammerfehler");
      if (!referenceReduceOperators(w)) return 0;
      break;
    }
  }
  if (!engine.errorText.empty()) return 0;
  if (topLevel) printValueMarksInPlace(w);
  const std::size_t signs = w.find("mm");
  if (signs != std::string::npos) w.erase(signs, 2);
  mergePoints(w);
  // A lone number is left here unread, and the first pass judged its characters before the
  // rest of the text was there: "4%2" or the letter behind a #a code would reach the formats,
  // which read the leading digits only. Every operand of an operator is checked the same way.
  if (w.find('m') == std::string::npos) {
    if (!checkOperandChars(w)) return 0;
  } else {
    std::string number = w;
    for (char& c : number)
      if (c == 'm') c = '-';
    if (!checkOperandChars(number)) return 0;
  }
  if (topLevel) text.swap(w);
  return 1;
}
