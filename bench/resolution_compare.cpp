// Compares the engine's formula resolution with the previous one (bench/reference_resolution.cpp)
// on random formulas: each formula in every engine mode (integer width 0, 1, 2 or 4, signed or
// unsigned, English or German, degrees or radians), its value formatted in one of the sixteen
// output formats in turn. Return, text, message, warnings and the shown result must be the same
// byte for byte. Formulas with the unknown X are also evaluated the solver's way, prepared once
// for many values of X, against the evaluation of the whole text for each value; and each is
// evaluated the display's way too, its value formatted without its text where it is one value.
//
//   numora_resolution_compare [COUNT [SEED]]     default 100000 formulas, seed 1
//
// Prints the first differences and a summary; exits 1 when there is any difference.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/reference_resolution.h"
#include "engine/engine_state.h"
#include "engine/formula.h"
#include "engine/operators.h"
#include "present/output_formats.h"
#include "tests/unknown_places.h"

namespace {

struct Outcome {
  int returned = 0;
  std::string text, message;
  int warnings[kWarningCount] = {};
  std::string shown, formatMessage;

  bool operator==(const Outcome& o) const {
    for (int i = 0; i < kWarningCount; ++i)
      if (warnings[i] != o.warnings[i]) return false;
    return returned == o.returned && text == o.text && message == o.message && shown == o.shown &&
           formatMessage == o.formatMessage;
  }
};

struct Mode {
  int width, isSigned, language, angle, format, precision;
};

// The engine at its start values, in one of the modes.
void enterMode(const Mode& mode) {
  resetEngine();
  resetPresent();
  engine.intFormat.width = mode.width;
  engine.intFormat.isSigned = mode.isSigned != 0;
  engine.language = mode.language;
  engine.angleMode = mode.angle != 0 ? Degrees : Radians;
}

Outcome run(const std::string& formula, const Mode& mode, bool reference) {
  enterMode(mode);
  present.outputFormat = mode.format;
  present.precision = mode.precision;
  Outcome o;
  o.text = formula;
  o.returned = reference ? referenceEvaluateFormula(o.text, 1) : evaluateFormula(o.text, 1);
  o.message = engine.errorText;
  for (int i = 0; i < kWarningCount; ++i) o.warnings[i] = engine.warningCounters[i];
  if (o.returned && engine.errorText.empty()) {
    std::string value = o.text;
    present.resultText = "-";
    formatResult(present.resultText, value);
    o.shown = present.resultText;
    o.formatMessage = engine.errorText;
  }
  return o;
}

// The display's way: a result that is one computed value is handed over as a value and formatted
// from it. Its value text, message, warnings and shown result must be those of the whole text.
Outcome runHeld(const std::string& formula, const Mode& mode, bool& held) {
  enterMode(mode);
  present.outputFormat = mode.format;
  present.precision = mode.precision;
  Outcome o;
  o.text = formula;
  HeldValue value;
  o.returned = evaluateFormulaHeld(o.text, value);
  held = value.held;
  if (held) o.text = valueText(value.value);
  o.message = engine.errorText;
  for (int i = 0; i < kWarningCount; ++i) o.warnings[i] = engine.warningCounters[i];
  if (o.returned && engine.errorText.empty()) {
    present.resultText = "-";
    if (held) {
      formatValue(present.resultText, value.value);
    } else {
      std::string text = o.text;
      formatResult(present.resultText, text);
    }
    o.shown = present.resultText;
    o.formatMessage = engine.errorText;
  }
  return o;
}

// Pieces of formulas: numbers in every notation, operators, functions, constants, comments and
// characters the engine refuses.
const char* const kNumbers[] = {
    "0",     "1",      "2",     "3",    "7",    "12",     "255",   "1.5",     "0.25",  "1,5",
    "2e3",   "1e-3",   "1.5e+2", "1e4000", "9e307", "#hff", "$1A",   "#o17",    "#b101", "#aA",
    "#a+",   "50%",    "1'30",  "1h30'", "12\"", "1h30'36\"", "65536", "2147483648", "1.000.000,5",
    "4294967295", "0.1", "3.14", "#hFFFFFFFF", "#b11111111", "1e-4950", "123456789012",
    "X", "X", "X",  // the unknown of a solve (see preparedDifferences)
};
const char* const kOperators[] = {"+", "-", "*", "/", "^", "'", "~", "&", "|", "\\", "<", ">", "**", "\xFA"};
const char* const kFunctions[] = {"sin", "cos", "tan", "asin", "acos", "atan", "log", "ln",
                                  "abs", "int", "frac", "sqr", "sqrt", "fac", "not", "abc"};
const char kSoup[] = "0123456789.,e+-*/^'~&|\\<>()[]%#$habxoAB: sinPiEul\"\xFA" "XYZm";

template <std::size_t N>
const char* pick(std::mt19937& rng, const char* const (&items)[N]) {
  return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

int roll(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

void expression(std::mt19937& rng, std::string& out, int depth) {
  const int terms = 1 + roll(rng, depth > 2 ? 2 : 5);
  for (int t = 0; t < terms; ++t) {
    if (t > 0) out += pick(rng, kOperators);
    if (roll(rng, 6) == 0) out += '-';
    const int kind = roll(rng, 10);
    if (kind < 2 && depth < 6) {
      if (roll(rng, 2) == 0) out += pick(rng, kFunctions);
      out += '(';
      expression(rng, out, depth + 1);
      out += ')';
      if (roll(rng, 12) == 0) out += '%';
    } else if (kind == 2) {
      out += roll(rng, 2) ? "Pi" : "Eul";
    } else {
      out += pick(rng, kNumbers);
    }
    if (roll(rng, 25) == 0) out += " [note] ";
    if (roll(rng, 30) == 0) out += ' ';
  }
}

// What a field that holds the unknown brings into a formula: decimal numbers, X, signs (also at
// the start of a bracket's content, and two in a row), functions, pairs, percents, and chains of
// cheap operators around X; these the solver evaluates as value steps.
const char* const kDecimals[] = {"0", "1", "2", "3", "0.5", "1.5", "10", "1e3", "2.5e-3", "1e300", "5%", "X", "X", "X"};
const char* const kDecimalOperators[] = {"+", "-", "*", "/", "^", "'", "~", "+", "-", "*"};

void decimalExpression(std::mt19937& rng, std::string& out, int depth) {
  const int terms = 1 + roll(rng, depth > 2 ? 2 : 6);
  for (int t = 0; t < terms; ++t) {
    if (t > 0) out += pick(rng, kDecimalOperators);
    if (roll(rng, 4) == 0) out += roll(rng, 4) ? "-" : "--";
    const int kind = roll(rng, 10);
    if (kind < 3 && depth < 6) {
      if (roll(rng, 2) == 0) out += pick(rng, kFunctions);
      out += '(';
      if (roll(rng, 4) == 0) out += '-';
      decimalExpression(rng, out, depth + 1);
      out += ')';
      if (roll(rng, 8) == 0) out += '%';
    } else if (kind == 3) {
      out += roll(rng, 2) ? "Pi" : "Eul";
    } else if (kind == 4) {
      out += "(X";
      for (int n = roll(rng, 40); n > 0; --n) out += roll(rng, 2) ? "+0*1" : "*1-0";
      out += ')';
    } else {
      out += pick(rng, kDecimals);
    }
  }
}

std::string randomFormula(std::mt19937& rng) {
  std::string f;
  const int kind = roll(rng, 12);
  if (kind >= 10) {
    decimalExpression(rng, f, 0);
    return f;
  }
  if (kind < 6) {
    expression(rng, f, 0);
  } else if (kind < 8) {
    expression(rng, f, 0);
    // a few characters inserted, dropped or changed
    for (int edits = 1 + roll(rng, 3); edits > 0 && !f.empty(); --edits) {
      const std::size_t at = static_cast<std::size_t>(roll(rng, static_cast<int>(f.size())));
      const char c = kSoup[roll(rng, sizeof kSoup - 1)];
      switch (roll(rng, 3)) {
        case 0: f.insert(at, 1, c); break;
        case 1: f.erase(at, 1); break;
        default: f[at] = c; break;
      }
    }
  } else if (kind < 9) {
    for (int n = roll(rng, 24); n > 0; --n) f += kSoup[roll(rng, sizeof kSoup - 1)];
  } else {
    // long: many terms, deep brackets
    const int terms = 20 + roll(rng, 300);
    for (int t = 0; t < terms; ++t) {
      if (t > 0) f += pick(rng, kOperators);
      const int open = roll(rng, 4);
      for (int b = 0; b < open; ++b) f += roll(rng, 3) ? "(" : "sin(";
      f += pick(rng, kNumbers);
      for (int b = 0; b < open; ++b) f += ')';
    }
  }
  return f;
}

std::string printable(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

// Values of the unknown as the solver writes them ("%0.20Le").
const char* const kProbeValues[] = {
    "0.00000000000000000000e+00", "1.50000000000000000000e+00", "-2.50000000000000000000e-07",
    "1.00000000000000000000e+10", "-1.00000000000000000000e+40", "3.70000000000000000000e-300",
};

// The solver's way: the formula with every X as the bracketed value of an unknown, prepared once
// and evaluated for several values, against the evaluation of each whole text. Returns the
// number of differences; counts the formulas that could be prepared.
long preparedDifferences(const std::string& formula, const Mode& mode, std::mt19937& rng, long& prepared,
                         long& stepped) {
  std::vector<std::size_t> places;
  const std::string text = withUnknownPlaces(formula, places);
  enterMode(mode);
  PreparedFormula prepared1;
  if (!prepareFormula(text, places, prepared1)) return 0;
  ++prepared;
  stepped += prepared1.stepsUsable;
  long differences = 0;
  for (int probe = 0; probe < 2; ++probe) {
    const std::string value = kProbeValues[roll(rng, static_cast<int>(std::size(kProbeValues)))];
    const std::string whole = withValueAt(text, places, value);
    std::string expected = whole;
    const int expectedReturn = evaluateFormula(expected, 1);
    const std::string expectedMessage = engine.errorText;
    std::string got = "untouched";
    const int gotReturn = evaluatePrepared(prepared1, value, got);
    if (gotReturn != expectedReturn || got != expected || engine.errorText != expectedMessage) {
      if (++differences <= 3)
        std::printf("PREPARED DIFFERENCE in '%s' (width %d signed %d angle %d): whole %d '%s' '%s', prepared %d '%s' '%s'\n",
                    printable(whole).c_str(), mode.width, mode.isSigned, mode.angle, expectedReturn,
                    printable(expected).c_str(), printable(expectedMessage).c_str(), gotReturn,
                    printable(got).c_str(), printable(engine.errorText).c_str());
    }
  }
  return differences;
}

void report(const std::string& formula, const Mode& m, const Outcome& a, const Outcome& b) {
  std::printf("DIFFERENCE in '%s' (width %d signed %d language %d angle %d format %d precision %d)\n",
              printable(formula).c_str(), m.width, m.isSigned, m.language, m.angle, m.format, m.precision);
  std::printf("  previous: %d '%s' '%s' '%s' '%s'\n", a.returned, printable(a.text).c_str(),
              printable(a.message).c_str(), printable(a.shown).c_str(), printable(a.formatMessage).c_str());
  std::printf("  engine:   %d '%s' '%s' '%s' '%s'\n", b.returned, printable(b.text).c_str(),
              printable(b.message).c_str(), printable(b.shown).c_str(), printable(b.formatMessage).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 100000;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1u;
  std::mt19937 rng(seed);
  constexpr int kWidths[] = {0, 1, 2, 4};
  long evaluations = 0, differences = 0, succeeded = 0, formatted[kOutputFormatCount] = {};
  long preparedDiffs = 0, preparedCount = 0, steppedCount = 0, heldDiffs = 0, heldCount = 0;
  for (long n = 0; n < count; ++n) {
    const std::string formula = randomFormula(rng);
    int turn = static_cast<int>(n % kOutputFormatCount);
    for (int width : kWidths)
      for (int isSigned = 0; isSigned < 2; ++isSigned)
        for (int language = 0; language < 2; ++language)
          for (int angle = 0; angle < 2; ++angle) {
            const int format = turn++ % kOutputFormatCount;
            const bool fraction = format == FractionMixed || format == FractionPlain;
            const Mode mode{width, isSigned, language, angle, format, roll(rng, fraction ? 6 : 17)};
            const Outcome previous = run(formula, mode, true);
            const Outcome now = run(formula, mode, false);
            ++evaluations;
            succeeded += previous.returned;
            ++formatted[format];
            if (!(previous == now)) {
              if (++differences <= 20) report(formula, mode, previous, now);
            }
            bool held = false;
            const Outcome display = runHeld(formula, mode, held);
            heldCount += held ? 1 : 0;
            if (!(display == now)) {
              if (++heldDiffs <= 20) report(formula, mode, now, display);
            }
            preparedDiffs += preparedDifferences(formula, mode, rng, preparedCount, steppedCount);
          }
  }
  long fewest = formatted[0], most = formatted[0];
  for (long f : formatted) {
    if (f < fewest) fewest = f;
    if (f > most) most = f;
  }
  std::printf("%ld formulas, %ld evaluations in 32 engine modes (%ld succeeded), each of the %d output formats "
              "%ld to %ld times: %ld differences\n",
              count, evaluations, succeeded, kOutputFormatCount, fewest, most, differences);
  std::printf("%ld formulas with an unknown prepared once (%ld of them as value steps) and evaluated for two values "
              "each: %ld differences\n",
              preparedCount, steppedCount, preparedDiffs);
  std::printf("%ld evaluations the display's way, %ld of them formatted from the value: %ld differences\n",
              evaluations, heldCount, heldDiffs);
  return differences == 0 && preparedDiffs == 0 && heldDiffs == 0 ? 0 : 1;
}
