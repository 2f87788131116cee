// The output formats: from the value text the engine leaves to the text of the result field,
// and from the shown result back to a formula text that stands for it.
#include "present/output_formats.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "engine/number_reader.h"

PresentState present;

void resetPresent() { present = PresentState{}; }

namespace {

constexpr MessagePair kMessages[] = {
    {"out of range 32 bit", "au" "\xE1" "erhalb des 32 bit Wertebereichs"},
    {"negative number not allowed", "negative Zahl nicht erlaubt"},
    {"out of range of chosen integer", "au" "\xE1" "erhalb des gew" "\x84" "hlten Integer-Formates"},
    {"out of range 8 bit ASCII", "au" "\xE1" "erhalb des ASCII 8 bit Wertebereichs"},
    {"number too big", "Zahl zu gro" "\xE1"},
    {"correct fraction not found", "passenden Bruch nicht gefunden"},
};
static_assert(std::size(kMessages) == kPresentMessageCount);

}  // namespace

bool failWith(PresentMessage message) {
  engine.errorText = chooseText(kMessages[message]);
  return false;
}

// The spin button keeps precision within 0..kMaxPrecision; a stray stored setting must neither reach the
// printf precision nor make the fraction search's bound overflow.
int shownPrecision() { return std::clamp(present.precision, 0, kMaxPrecision); }

std::string printfText(const char* format, ...) {
  // Printed once into a buffer of a result's size; only a longer text is printed again.
  char buffer[kResultLimit + 1];
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::string text;
  if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
    text.assign(buffer, static_cast<std::size_t>(length));
  } else if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  return text;
}

double magnitudeAsDouble(ExtReal value) {
  const ExtReal magnitude = std::fabs(value);
  if (magnitude > DBL_MAX) return HUGE_VAL;
  return static_cast<double>(magnitude);  // NaN stays NaN and fails every range check
}

namespace {

constexpr std::size_t kNoPoint = std::string::npos;

// The fixed pattern's text of a finite value below 10^12 in magnitude, as "%.*Lf" prints it,
// worked out in integers: the value is M / 2^k with a 64-bit M and k >= 24, so M * 10^digits
// (below 2^118) divided by 2^k and rounded to the nearest, ties to even, gives the digits that the
// exact conversion of the standard formatting gives. False for every other value, and whenever the
// rounding is not to the nearest.
bool printFixedBelow1e12(ExtReal value, int digits, std::string& text) {
  if (!(std::fabs(value) < 1e12L) || fegetround() != FE_TONEAREST) return false;
  unsigned __int128 rounded = 0;
  if (value != 0) {
    int exponent = 0;
    const ExtReal fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - exponent;  // at least 24: the value is below 2^40
    unsigned __int128 scaled = mantissa;
    for (int i = 0; i < digits; ++i) scaled *= 10;
    if (shift < 128) {
      const unsigned __int128 one = 1;
      rounded = scaled >> shift;
      const unsigned __int128 rest = scaled & ((one << shift) - 1);
      const unsigned __int128 half = one << (shift - 1);
      if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
    }  // else scaled < 2^118 <= half of 2^shift: 0
  }
  std::uint64_t power = 1;
  for (int i = 0; i < digits; ++i) power *= 10;
  // the digits of most values fit 64 bits, whose division is far cheaper
  std::uint64_t whole, part;
  if ((rounded >> 64) == 0) {
    const auto narrow = static_cast<std::uint64_t>(rounded);
    whole = narrow / power;
    part = narrow % power;
  } else {
    whole = static_cast<std::uint64_t>(rounded / power);
    part = static_cast<std::uint64_t>(rounded % power);
  }
  char buffer[48];
  char* at = buffer + sizeof buffer;
  for (int i = 0; i < digits; ++i) {
    *--at = static_cast<char>('0' + part % 10);
    part /= 10;
  }
  if (digits > 0) *--at = '.';
  do {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (std::signbit(value)) *--at = '-';
  text.assign(at, static_cast<std::size_t>(buffer + sizeof buffer - at));
  return true;
}

// The one number pattern of the decimal families: `precision` digits after the point, fixed
// or with an exponent of at least two digits.
std::string numberPattern(ExtReal value, bool exponent) {
  const int digits = shownPrecision();
  if (exponent) return printfText("%.*Le", digits, value);
  std::string text;
  if (printFixedBelow1e12(value, digits, text)) return text;
  return printfText("%.*Lf", digits, value);
}

// Fixed below 10^12, exponent from there on, by the magnitude.
std::string normalPattern(ExtReal value) {
  return numberPattern(value, std::fabs(value) >= 1e12L);
}

std::size_t toDecimalComma(std::string& text) {
  const std::size_t point = text.find('.');
  if (point != kNoPoint) text[point] = ',';
  return point;
}

bool writeDecimal(std::string& text, ExtReal value, int format) {
  text = normalPattern(value);
  if (format == NormalComma) toDecimalComma(text);
  return true;
}

bool writeGrouped(std::string& text, ExtReal value, int format) {
  text = numberPattern(value, false);
  const std::size_t comma = toDecimalComma(text);
  std::size_t end = comma == kNoPoint ? text.size() : comma;  // end of the integer digits
  // The thresholds test the signed value: negative values stay ungrouped, and a value that
  // only rounds up to the next group (999.99 at precision 0) gets no separator either.
  const struct {
    ExtReal threshold;
    std::size_t digits;
  } kGroups[] = {{1e9L, 9}, {1e6L, 6}, {1e3L, 3}};
  for (const auto& group : kGroups) {
    if (value >= group.threshold && end > group.digits) {  // "inf" is too short to group
      text.insert(end - group.digits, 1, '.');
      ++end;
    }
  }
  if (format == ThousandComma) {
    for (char& c : text) {
      if (c == '.') c = ',';
      else if (c == ',') c = '.';
    }
  }
  return true;
}

bool writeWithUnitWord(std::string& text, ExtReal value, int format) {
  const ExtReal wholeMagnitude = std::trunc(std::fabs(value));
  ExtReal shown = value;
  const char* word = "";
  if (wholeMagnitude > 99000000.0L) {
    shown = value / 1e9L;
    word = format == MioMrd ? " Mrd." : " Bio.";
  } else if (wholeMagnitude > 99000.0L) {
    shown = value / 1e6L;
    word = " Mio.";
  }
  text = numberPattern(shown, false);
  toDecimalComma(text);  // before the unit word, whose point stays
  text += word;
  return true;
}

bool writeScientific(std::string& text, ExtReal value, int) {
  text = numberPattern(value, true);
  return true;
}

bool writeHexOrOctal(std::string& text, ExtReal value, int format) {
  if (!(magnitudeAsDouble(value) <= 4294967295.0)) return failWith(OutOfRange32Bit);
  if (value < 0) return failWith(NegativeNotAllowed);
  // 0 <= value < 2^32 here: the truncating conversion is defined.
  const auto whole = static_cast<std::uint32_t>(value);
  const unsigned printed = whole;
  text = format == Hexadecimal ? printfText("%X", printed) : printfText("%o", printed);
  return true;
}

// Bits of the chosen integer; 0 in floating-point mode. A width the programmer's window never
// sets counts as floating-point mode.
int integerBits() {
  const int width = engine.intFormat.width;
  return width >= 1 && width <= 4 ? 8 * width : 0;
}

bool writeBinary(std::string& text, ExtReal value, int) {
  if (!(magnitudeAsDouble(value) <= 4294967295.0)) return failWith(OutOfRange32Bit);
  const bool isSigned = engine.intFormat.isSigned;
  int bits = integerBits() - (isSigned ? 1 : 0);
  if (bits < 7) bits = 32;
  const ExtReal limit = std::ldexp(1.0L, bits);
  if (!(value < limit) || (isSigned && value < -limit)) return failWith(OutOfChosenInteger);
  if (!isSigned && value < 0) return failWith(OutOfChosenInteger);

  // |value| <= 4294967295 here, so both conversions are in range; the conversion to uint32
  // takes the low 32 bits of the two's complement.
  const std::uint32_t pattern =
      isSigned ? static_cast<std::uint32_t>(static_cast<long long>(value))
               : static_cast<std::uint32_t>(static_cast<double>(value));
  std::string digits;
  for (int bit = 31; bit >= 0; --bit) {
    digits += ((pattern >> bit) & 1u) != 0 ? '1' : '0';
    if (bit % 4 == 0) digits += ' ';
  }
  // Cut by size. A negative value shows the whole width of its integer (32 digits in
  // floating-point mode): cut like a small positive one, -200 in a signed 2-byte format would
  // show only its low byte, which reads back as a different number.
  int shownDigits = 32;
  if (value < 0) shownDigits = integerBits() > 0 ? integerBits() : 32;
  else if (value <= 255) shownDigits = 8;
  else if (value <= 65535) shownDigits = 16;
  const std::size_t kept = static_cast<std::size_t>(shownDigits / 4 * 5);
  text = digits.substr(digits.size() - kept);
  return true;
}

bool writeAscii(std::string& text, ExtReal value, int) {
  if (!(value >= 0 && value <= 255)) return failWith(OutOfRangeAscii);
  const int code = static_cast<int>(value);
  text = code == 0 ? std::string() : std::string(1, static_cast<char>(code));
  return true;
}

// The whole sixtieths in a fraction of an hour or a minute (0 to 59).
int wholeSixtieths(ExtReal fraction) {
  const ExtReal sixtieths = fraction * 60;
  return sixtieths >= 0 && sixtieths < 60 ? static_cast<int>(sixtieths) : 0;
}

bool writeTime(std::string& text, ExtReal value, int format) {
  const bool negative = value < 0;
  ExtReal magnitude = value;
  if (negative) {
    // Beyond the double range the text would be hundreds of digits long anyway.
    if (-value > DBL_MAX) return failWith(NumberTooBig);
    magnitude = static_cast<double>(-value);
  }
  ExtReal whole = 0;
  if (format == MinSec) {
    const ExtReal fraction = std::modf(magnitude + 1.0L / 120, &whole);
    text = printfText("%0.0Lf'%02d", whole, wholeSixtieths(fraction));
  } else {
    const ExtReal hours = format == HourMinSec ? magnitude : magnitude / 60;
    const ExtReal fraction = std::modf(hours + 1.0L / 7200, &whole);
    const int minutes = wholeSixtieths(fraction);
    const int seconds = wholeSixtieths(fraction * 60 - minutes);
    if (format == HourMinSec) text = printfText("%0.0Lfh%02d'%02d\"", whole, minutes, seconds);
    else if (seconds == 0) text = printfText("%0.0Lf h %d min", whole, minutes);
    else text = printfText("%0.0Lf h %d min %d sec", whole, minutes, seconds);
  }
  if (negative) text.insert(0, 1, '-');
  return true;
}

// How resultAsFormula turns the shown result back into a formula.
enum class FormulaForm {
  ShownText,     // the engine reads the shown text as it stands
  ValueAgain,    // resultValue printed again without grouping or unit word
  Prefixed,      // a base prefix before the shown text
  MixedFraction, // the blanks joined into a sum
  HourMinSec,    // rewritten into the minute/second notation
};

struct FormatRow {
  bool (*write)(std::string& text, ExtReal value, int format);
  FormulaForm formula;
  const char* prefix;
};

const FormatRow kFormats[] = {
    {writeDecimal, FormulaForm::ShownText, ""},        // NormalDot
    {writeDecimal, FormulaForm::ShownText, ""},        // NormalComma
    {writeGrouped, FormulaForm::ValueAgain, ""},       // ThousandDot
    {writeGrouped, FormulaForm::ValueAgain, ""},       // ThousandComma
    {writeWithUnitWord, FormulaForm::ValueAgain, ""},  // MioMrd
    {writeWithUnitWord, FormulaForm::ValueAgain, ""},  // MioBio
    {writeScientific, FormulaForm::ShownText, ""},     // Scientific
    {writeHexOrOctal, FormulaForm::Prefixed, "#h"},    // Hexadecimal
    {writeAscii, FormulaForm::Prefixed, "#a"},         // Ascii
    {writeBinary, FormulaForm::Prefixed, "#b"},        // Binary
    {writeHexOrOctal, FormulaForm::Prefixed, "#o"},    // Octal
    {writeFraction, FormulaForm::MixedFraction, ""},   // FractionMixed
    {writeFraction, FormulaForm::ShownText, ""},       // FractionPlain
    {writeTime, FormulaForm::ShownText, ""},           // MinSec
    {writeTime, FormulaForm::HourMinSec, ""},          // HourMinSec
    {writeTime, FormulaForm::ValueAgain, ""},          // MinutesToHourMinSec
};
static_assert(std::size(kFormats) == kOutputFormatCount);

// " 2 3/4" becomes " 2+3/4". A negative one, "-2 3/4", stands for -(2 + 3/4): joined with
// "+" it would read back as -2 + 3/4, so its blanks become "-" instead ("-2-3/4").
std::string mixedFractionFormula(const std::string& shown) {
  std::string formula = shown;
  const char joint = !formula.empty() && formula[0] == '-' ? '-' : '+';
  for (std::size_t i = 1; i < formula.size(); ++i) {
    if (formula[i] == ' ') formula[i] = joint;
  }
  return formula;
}

// 2h45'00" becomes 2'45"00, which the engine reads as 2 + (45 + 00/60)/60: the double quote
// counts as one more sexagesimal step.
std::string hourMinSecFormula(const std::string& shown) {
  std::string formula;
  for (char c : shown) {
    if (c == '"') break;
    formula += c == 'h' ? '\'' : c == '\'' ? '"' : c;
  }
  return formula;
}

// The value in the current format into `output`, or the message; as formatResult goes on once
// it has read the value.
void writeFormatted(std::string& output, ExtReal value);

}  // namespace

void formatResult(std::string& output, std::string& valueText) {
  std::replace(valueText.begin(), valueText.end(), 'm', '-');
  const ExtReal value = parseNumber(valueText);
  present.resultValue = value;
  if (!engine.errorText.empty()) return;
  writeFormatted(output, value);
}

void formatValue(std::string& output, ExtReal value) {
  engine.percentFlag = false;  // as reading its value text leaves it
  present.resultValue = value;
  writeFormatted(output, value);
}

namespace {

void writeFormatted(std::string& output, ExtReal value) {
  const int format = present.outputFormat;
  if (format < 0 || format >= kOutputFormatCount) return;
  std::string text;
  if (!kFormats[format].write(text, value, format)) return;
  // The formats that print the whole integer part reach thousands of characters near the
  // end of the extended range; a cut text would show a wrong number, so it is refused.
  if (text.size() > kResultRoom) {
    failWith(NumberTooBig);
    return;
  }
  output = std::move(text);
}

}  // namespace

bool resultAsFormula() {
  if (!engine.errorText.empty()) return false;
  const int format = present.outputFormat;
  const std::string& shown = present.resultText;
  std::string formula = shown;  // also for an index outside the table, which shows nothing new
  if (format >= 0 && format < kOutputFormatCount) {
    const FormatRow& row = kFormats[format];
    switch (row.formula) {
      case FormulaForm::ShownText: break;
      case FormulaForm::ValueAgain: formula = normalPattern(present.resultValue); break;
      case FormulaForm::Prefixed: formula = row.prefix + shown; break;
      case FormulaForm::MixedFraction: formula = mixedFractionFormula(shown); break;
      case FormulaForm::HourMinSec: formula = hourMinSecFormula(shown); break;
    }
  }
  // Only a result text left over from another format can get here (a prefix before 299
  // characters); the field holds no more.
  if (formula.size() > kResultRoom) return failWith(NumberTooBig);
  present.resultFormulaText = std::move(formula);
  return true;
}
