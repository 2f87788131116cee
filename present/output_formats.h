// The sixteen output formats: the value text the engine leaves becomes the text the
// calculator shows, and the shown result can be turned back into a formula text.
#pragma once

#include <iterator>
#include <string>

#include "engine/capacities.h"
#include "engine/engine_state.h"

enum OutputFormat {
  NormalDot = 0, NormalComma, ThousandDot, ThousandComma, MioMrd, MioBio, Scientific,
  Hexadecimal, Ascii, Binary, Octal, FractionMixed, FractionPlain, MinSec, HourMinSec,
  MinutesToHourMinSec,
};
inline constexpr int kOutputFormatCount = MinutesToHourMinSec + 1;

// The texts of the output-format list, in index order (the same in both languages).
inline constexpr const char* kOutputFormatNames[] = {
    "normal (dot)",     "normal (comma)",       "thousand (dot)",       "thousand (comma)",
    "Mio. Mrd. (european)", "Mio. Bio. (american)", "scientific (exp)", "hexadecimal",
    "ASCII",            "binary",               "octal",                "fraction a b/c",
    "fraction a/b",     "min'sec",              "h min sec",            "/60 hour min sec",
};
static_assert(std::size(kOutputFormatNames) == kOutputFormatCount);

struct PresentState {
  int outputFormat = NormalDot;
  int precision = 4;  // 0 to 16
  std::string resultText;
  ExtReal resultValue = 0;
  std::string resultFormulaText;
};

extern PresentState present;

void resetPresent();

// Writes the text of `valueText` (rewritten in place) in the current format into `output`, or
// leaves a message in errorText and `output` as it was.
void formatResult(std::string& output, std::string& valueText);
// The same for a value the engine handed over as it is (evaluateFormulaHeld): formatResult of its
// value text gives the same output, message and resultValue.
void formatValue(std::string& output, ExtReal value);

// The formula form of the current result into resultFormulaText; false when errorText is set.
[[nodiscard]] bool resultAsFormula();

struct Fraction {
  bool found = false;
  long long whole = 0, numerator = 0, denominator = 0;
};
Fraction findFraction(ExtReal value);

// Shared by the files of present/; callers have no use for them.

// The messages of the formats, each an English/German pair.
enum PresentMessage {
  OutOfRange32Bit, NegativeNotAllowed, OutOfChosenInteger, OutOfRangeAscii, NumberTooBig,
  FractionNotFound, kPresentMessageCount,
};
// Copies the message into errorText; always false, so a format can end with it.
bool failWith(PresentMessage message);

// `precision` as the formats use it: 0 to 16.
int shownPrecision();

// snprintf into a text of exactly the printed length (a fixed pattern of 1e4932 is ~4940
// characters long).
[[gnu::format(printf, 1, 2)]] std::string printfText(const char* format, ...);

// |value| rounded to double, as the range checks take it; infinite beyond the double range,
// where the conversion itself would be undefined.
double magnitudeAsDouble(ExtReal value);

// FractionMixed and FractionPlain: the text into `text`, or false with the message set.
[[nodiscard]] bool writeFraction(std::string& text, ExtReal value, int format);
