// Reading number texts: decimal with point or exponent, percent, and hexadecimal, octal and
// binary numbers with their prefixes. Values travel between the engine's steps as texts, so
// this is also the engine's one conversion from text to ExtReal.
#include "engine/number_reader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "engine/text_primitives.h"

namespace {

bool isHexLetter(char c) { return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool isHexDigit(char c) { return isDigitChar(c) || isHexLetter(c); }

int hexValue(char c) {
  if (isDigitChar(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

void setError(const std::string& message) { engine.errorText = message; }

// `points`: how many points the text holds; only a text of two or more has any to merge.
ExtReal readDecimal(std::string& t, std::size_t points) {
  if (points > 1) mergePoints(t);
  engine.currentOperation.kind = OperationKind::Number;
  const ExtReal value = leadingDecimal(t);
  engine.currentOperation.kind = OperationKind::None;
  if (std::isinf(value)) {
    setError(std::string(chooseText("Number too big: ", "Zahl zu gro\xE1: ")) + t);
    return 1.0L;
  }
  return value;
}

// Reads a text that starts with $ or #; 0 with the message when it is no based number.
int readBased(std::string& t, ExtReal& value) {
  value = 1.0L;
  if (t[0] == '$') t.replace(0, 1, "#h");
  if (t.find_first_of(".,") != std::string::npos) {
    setError(chooseText("floating point hex, oct, bin not accepted",
                        "keine Gleitkomma-hex/oct/bin-Eingaben erlaubt"));
    return 0;
  }
  std::erase(t, ':');
  if (t.size() <= 2) {
    setError(chooseText("hex/oct/bin number not complete", "hex/oct/bin-Zahl unvollst\x84ndig"));
    return 0;
  }
  int base;
  std::size_t maxLength;
  switch (t[1]) {
    case 'h': case 'H': base = 16; maxLength = 10; break;
    case 'o': case 'O': base = 8; maxLength = 13; break;
    case 'b': case 'B': base = 2; maxLength = 34; break;
    default:
      setError(chooseText("enter B or O or H behind #", "geben Sie hinter # B, O oder H ein"));
      return 0;
  }
  if (t.size() > maxLength) {
    setError(chooseText("hex/oct/bin number too big", "hex/oct/bin-Zahl zu gro\xE1"));
    return 0;
  }
  const std::string_view digits = std::string_view(t).substr(2);
  std::uint64_t bits = 0;
  if (base == 16) {
    for (char c : digits) {
      if (!isHexDigit(c)) break;
      bits = bits * 16 + static_cast<std::uint64_t>(hexValue(c));
    }
  } else if (base == 8) {
    for (char c : digits) {
      if (static_cast<unsigned char>(c) > '7') {
        setError(chooseText("octal digits are 0...7 !", "oct Zahlen gehen von 0 bis 7 !"));
        return 0;
      }
    }
    for (char c : digits) {
      if (c < '0') break;
      bits = bits * 8 + static_cast<std::uint64_t>(c - '0');
    }
    if (bits > 0xFFFFFFFFu) bits = 0xFFFFFFFFu;
  } else {
    for (char c : digits) {
      if (c != '0' && c != '1') {
        setError(chooseText("binary digits are 0 and 1", "nur 0 und 1 sind bin\x84re Ziffern"));
        return 0;
      }
      bits = bits * 2 + static_cast<std::uint64_t>(c - '0');
    }
    const int width = engine.intFormat.width;
    if ((width == 1 || width == 2 || width == 4) && engine.intFormat.isSigned &&
        digits[0] == '1' && digits.size() == static_cast<std::size_t>(8 * width)) {
      value = static_cast<ExtReal>(bits) - std::ldexp(1.0L, 8 * width);
      return 1;
    }
  }
  value = static_cast<ExtReal>(bits);
  return 1;
}

}  // namespace

namespace {

// The powers of ten that extended precision holds exactly: 10^k = 5^k * 2^k, and 5^27 still fits
// the 64-bit mantissa.
constexpr ExtReal kExactPowersOfTen[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};
constexpr int kLargestExactPower = static_cast<int>(std::size(kExactPowersOfTen)) - 1;

// The longest prefix of a decimal number: sign, digits, point, digits, and an exponent when it
// has a digit; `length` is 0 when the prefix holds no digit (the text then reads as 0). On the
// way, its value when its digits, leading zeros aside, are at most 19, so that they form an
// integer below 2^64, and its power of ten is exact: both are exact in extended precision, so the
// one multiplication or division rounds once, to the nearest value, as strtold does.
struct DecimalPrefix {
  std::size_t length = 0;
  bool valueKnown = false;  // `value` holds its value
  ExtReal value = 0;
};

DecimalPrefix readDecimalPrefix(const std::string& t) {
  DecimalPrefix prefix;
  const std::size_t n = t.size();
  std::size_t i = 0;
  bool negative = false;
  if (i < n && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  std::uint64_t digits = 0;
  int count = 0, significant = 0, afterPoint = 0;
  const auto take = [&](char c) {
    ++count;
    if (significant == 0 && c == '0') return;
    if (++significant <= 19) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  };
  while (i < n && isDigitChar(t[i])) take(t[i++]);
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && isDigitChar(t[i])) {
      take(t[i++]);
      ++afterPoint;
    }
  }
  if (count == 0) return prefix;
  int exponent = 0, exponentDigits = 0;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (t[j] == '+' || t[j] == '-')) negativeExponent = t[j++] == '-';
    if (j < n && isDigitChar(t[j])) {
      for (; j < n && isDigitChar(t[j]); ++j)
        if (++exponentDigits <= 4) exponent = exponent * 10 + (t[j] - '0');
      if (negativeExponent) exponent = -exponent;
      i = j;
    }
  }
  prefix.length = i;
  const int scale = exponent - afterPoint;
  if (significant > 19 || exponentDigits > 4) return prefix;
  ExtReal magnitude = static_cast<ExtReal>(digits);
  if (digits != 0) {
    if (scale > kLargestExactPower || scale < -kLargestExactPower) return prefix;
    if (scale > 0) magnitude *= kExactPowersOfTen[scale];
    if (scale < 0) magnitude /= kExactPowersOfTen[-scale];
  }
  prefix.valueKnown = true;
  prefix.value = negative ? -magnitude : magnitude;
  return prefix;
}

}  // namespace

bool readPlainDecimal(const char* begin, const char* end, ExtReal& value) {
  // The way readDecimalPrefix takes such a text: at most 19 digits form an integer below 2^64,
  // the scale is minus the digits behind the point, and 10^k of k <= 19 is exact.
  std::uint64_t digits = 0;
  int count = 0, afterPoint = 0;
  bool point = false;
  for (const char* c = begin; c != end; ++c) {
    if (isDigitChar(*c)) {
      if (++count > 19) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
      afterPoint += point;
    } else if (*c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  ExtReal magnitude = static_cast<ExtReal>(digits);
  if (digits != 0 && afterPoint > 0) magnitude /= kExactPowersOfTen[afterPoint];
  value = magnitude;
  return true;
}

ExtReal leadingDecimal(const std::string& t) {
  const DecimalPrefix prefix = readDecimalPrefix(t);
  const std::size_t length = prefix.length;
  if (length == 0) return 0.0L;
  if (prefix.valueKnown) return prefix.value;
  // Only the prefix is converted, so that the runtime's other notations (hexadecimal floats,
  // inf, nan) never enter a calculation.
  char small[64];
  std::string large;
  const char* digits;
  if (length < sizeof small) {
    t.copy(small, length);
    small[length] = '\0';
    digits = small;
  } else {
    large.assign(t, 0, length);
    digits = large.c_str();
  }
  return std::strtold(digits, nullptr);
}

bool prefixInOperand(const std::string& text, std::size_t pos) {
  for (std::size_t j = pos; j-- > 0;) {
    if (isOperatorOrBracket(text, j)) return false;
    if (text[j] == '$' || text[j] == '#') return true;
  }
  return false;
}

bool prefixInOperandAfter(const std::string& text, std::size_t pos, bool prefixBefore) {
  // $ and # are no operators; without a prefix so far a decimal number costs no more tests
  if (text[pos] == '$' || text[pos] == '#') return true;
  return prefixBefore && !isOperatorOrBracket(text, pos);
}

int isNumberChar(const std::string& text, std::size_t pos) {
  const char c = charAt(text, pos);
  return isNumberCharGiven(text, pos, (isHexLetter(c) || c == ':') && prefixInOperand(text, pos));
}

int isNumberCharGiven(const std::string& text, std::size_t pos, bool prefix) {
  const char c = charAt(text, pos);
  if (isDigitChar(c) || c == '.' || c == '+' || c == '-' || c == 'e') return 1;
  if (c == '$' || c == '#') return (pos == 0 || isOperatorOrBracket(text, pos - 1)) ? 1 : 0;
  if (pos > 0 && text[pos - 1] == '#') {
    switch (c) {
      case 'a': case 'A': case 'o': case 'O': case 'b': case 'B': case 'h': case 'H':
        return 1;
      default:
        break;
    }
  }
  if (c == '%' && pos > 0) {
    const std::size_t next = pos + 1;
    const char before = text[pos - 1];
    if (!isDigitOrPoint(text, next) &&
        (isDigitChar(before) || before == '.' || before == '(' || before == ')'))
      return 1;
  }
  if ((isHexLetter(c) || c == ':') && prefix) return 1;
  return 0;
}

int checkOperandChars(const std::string& operand) {
  bool prefix = false;
  for (std::size_t i = 0; i < operand.size(); ++i) {
    // a value the engine computed stands at the start of its operand, behind a sign at most;
    // only the engine writes the mark (the first pass refuses the character as a name)
    // digits, points and e are number characters and leave the prefix as it was
    if (isDigitChar(operand[i]) || operand[i] == '.' || operand[i] == 'e') continue;
    const bool mark = operand[i] == kValueMark && (i == 0 || (i == 1 && operand[0] == '-'));
    if (!mark && !isNumberCharGiven(operand, i, prefix)) {
      engine.errorText = std::string(1, operand[i]) + chooseText(" is no digit", " ist keine Ziffer");
      return 0;
    }
    prefix = prefixInOperandAfter(operand, i, prefix);
  }
  return 1;
}

void mergePoints(std::string& text) {
  const std::size_t last = text.rfind('.');
  if (last == std::string::npos || text.find('.') == last) return;
  std::string merged;
  merged.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] != '.' || i == last) merged += text[i];
  text.swap(merged);
}

ExtReal markedValue(const std::string& text) {
  std::size_t slot = 0;
  for (std::size_t i = 1; i < text.size() && isDigitChar(text[i]); ++i) slot = slot * 10 + static_cast<std::size_t>(text[i] - '0');
  return slot < engine.values.size() ? engine.values[slot] : 0;
}

ExtReal parseNumber(std::string& text) {
  engine.percentFlag = false;
  if (!text.empty() && text.back() == '%') {
    engine.percentFlag = true;
    text.pop_back();
  }
  if (!text.empty() && text[0] == kValueMark) return markedValue(text);
  if (text.size() > 1 && text[0] == '-' && text[1] == kValueMark) return -markedValue(text.substr(1));
  std::size_t prefixes = 0, points = 0;
  for (char c : text) {
    prefixes += (c == '$' || c == '#');
    points += c == '.';
  }
  if (prefixes > 1) {
    setError(chooseText("wrong hexadecimal input", "falsche Hexadezimal-Eingabe"));
    return 1.0L;
  }
  if (prefixes == 1) {
    // A sign in front of a based number negates its value.
    const bool negative = text.size() > 1 && text[0] == '-' && (text[1] == '$' || text[1] == '#');
    if (negative) text.erase(0, 1);
    if (text[0] == '$' || text[0] == '#') {
      ExtReal value;
      if (!readBased(text, value)) return 1.0L;
      return negative ? -value : value;
    }
  }
  return readDecimal(text, points);
}
