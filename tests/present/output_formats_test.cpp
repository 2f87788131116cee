// The sixteen output formats, fed with value texts as the engine leaves them.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/operators.h"
#include "present_fixture.h"

namespace {

using OutputFormats = PresentTest;

// Engine value texts: a computed value travels as "%0.20Le" with "m" for every minus.
constexpr const char* kBig = "1234567.891";
constexpr const char* kBigNegative = "m1.23456789100000000000e+06";
constexpr const char* kHuge = "2.5e13";
constexpr const char* kSmall = "0.0001234";
constexpr const char* kQuarters = "2.75";
constexpr const char* kQuartersNegative = "m2.75000000000000000000e+00";

struct DecimalRow {
  const char* value;
  int precision;
  const char* shown[6];
};
const int kDecimalColumns[6] = {NormalDot, NormalComma, ThousandDot, ThousandComma, MioMrd,
                                Scientific};
const DecimalRow kDecimalRows[] = {
    {kBig, 2, {"1234567.89", "1234567,89", "1.234.567,89", "1,234,567.89", "1,23 Mio.", "1.23e+06"}},
    {kBigNegative, 2,
     {"-1234567.89", "-1234567,89", "-1234567,89", "-1234567.89", "-1,23 Mio.", "-1.23e+06"}},
    {kHuge, 2,
     {"2.50e+13", "2,50e+13", "25000.000.000.000,00", "25000,000,000,000.00", "25000,00 Mrd.",
      "2.50e+13"}},
    {kSmall, 4, {"0.0001", "0,0001", "0,0001", "0.0001", "0,0001", "1.2340e-04"}},
    {kQuarters, 4, {"2.7500", "2,7500", "2,7500", "2.7500", "2,7500", "2.7500e+00"}},
};

TEST_F(OutputFormats, DecimalFamilies) {
  for (const DecimalRow& row : kDecimalRows) {
    for (int column = 0; column < 6; ++column) {
      SCOPED_TRACE(std::string(row.value) + " in " + kOutputFormatNames[kDecimalColumns[column]]);
      EXPECT_EQ(show(row.value, kDecimalColumns[column], row.precision), row.shown[column]);
    }
  }
}

struct OtherRow {
  const char* value;
  int precision;
  const char* shown[8];
};
const int kOtherColumns[8] = {Hexadecimal, Binary,     Octal,      FractionMixed,
                              FractionPlain, MinSec, HourMinSec, MinutesToHourMinSec};
const OtherRow kOtherRows[] = {
    {kBig, 2,
     {"12D687", "0000 0000 0001 0010 1101 0110 1000 0111 ", "4553207", " 1234567 49/55",
      " 67901234/55", "1234567'53", "1234567h53'28\"", "20576 h 7 min 53 sec"}},
    {kQuartersNegative, 4,
     {"negative number not allowed", "out of range of chosen integer",
      "negative number not allowed", "-2 3/4", "-11/4", "-2'45", "-2h45'00\"",
      "-0 h 2 min 45 sec"}},
    {kHuge, 2,
     {"out of range 32 bit", "out of range 32 bit", "out of range 32 bit", "number too big",
      "number too big", "25000000000000'00", "25000000000000h00'00\"", "416666666666 h 40 min"}},
    {kSmall, 4,
     {"0", "0000 0000 ", "0", " 1/8103", " 1/8103", "0'00", "0h00'00\"", "0 h 0 min"}},
    {"255", 4,
     {"FF", "1111 1111 ", "377", " 255", " 255", "255'00", "255h00'00\"", "4 h 15 min"}},
};

TEST_F(OutputFormats, BaseFractionAndTimeFamilies) {
  engine.intFormat = {0, 0};  // floating-point mode, unsigned
  for (const OtherRow& row : kOtherRows) {
    for (int column = 0; column < 8; ++column) {
      SCOPED_TRACE(std::string(row.value) + " in " + kOutputFormatNames[kOtherColumns[column]]);
      EXPECT_EQ(show(row.value, kOtherColumns[column], row.precision), row.shown[column]);
    }
  }
}

const FormatCase kFurtherEdges[] = {
    // Precision 0 prints no point; the point of the unit word stays.
    {kBig, ThousandDot, 0, "1.234.568"},
    {kBig, MioMrd, 0, "1 Mio."},
    {kQuarters, NormalComma, 0, "3"},
    {kBig, FractionMixed, 0, "correct fraction not found"},
    {"3", FractionPlain, 0, "correct fraction not found"},
    // The two-digit precisions.
    {kQuarters, NormalDot, 12, "2.750000000000"},
    {kQuarters, NormalDot, 16, "2.7500000000000000"},
    {kQuarters, Scientific, 16, "2.7500000000000000e+00"},
    {kBig, ThousandComma, 12, "1,234,567.891000000000"},
    // The switch to the exponent goes by the magnitude, at exactly 10^12.
    {"m5e15", NormalDot, 4, "-5.0000e+15"},
    {"999999999999.9", NormalDot, 1, "999999999999.9"},
    {"1e12", NormalComma, 1, "1,0e+12"},
    // Grouping tests the value, not the rounded digits.
    {"999.99", ThousandDot, 0, "1000"},
    {"1000", ThousandComma, 0, "1,000"},
    // Unit words by the integer part.
    {"150000", MioMrd, 2, "0,15 Mio."},
    {"99000.9", MioMrd, 2, "99000,90"},
    {"99000000", MioBio, 2, "99,00 Mio."},
    {"99000001", MioBio, 2, "0,10 Bio."},
    {kHuge, MioBio, 2, "25000,00 Bio."},
    // Ascii judges the untruncated value.
    {"255.5", Ascii, 4, "out of range 8 bit ASCII"},
    {"m0.5", Ascii, 4, "out of range 8 bit ASCII"},
    {"65.7", Ascii, 4, "A"},
    {"0.5", Ascii, 4, ""},
    {"132", Ascii, 4, "\x84"},
    // Hexadecimal and octal: the magnitude is checked before the sign.
    {"4294967295", Hexadecimal, 4, "FFFFFFFF"},
    {"4294967296", Hexadecimal, 4, "out of range 32 bit"},
    {"m4294967296", Octal, 4, "out of range 32 bit"},
    {"1e4000", Hexadecimal, 4, "out of range 32 bit"},
    {"m1e4000", Octal, 4, "out of range 32 bit"},
    {"255.9", Hexadecimal, 4, "FF"},
    {"255.9", Octal, 4, "377"},
    {"#hff", Hexadecimal, 4, "FF"},
    // Binary is cut by the size of the value.
    {"300", Binary, 4, "0000 0001 0010 1100 "},
    {"70000", Binary, 4, "0000 0000 0000 0001 0001 0001 0111 0000 "},
    {"65535.5", Binary, 4, "0000 0000 0000 0000 1111 1111 1111 1111 "},
    // Time formats.
    {"2.5", MinSec, 4, "2'30"},
    {kQuarters, HourMinSec, 4, "2h45'00\""},
    {"90", MinutesToHourMinSec, 4, "1 h 30 min"},
    {"90.5", MinutesToHourMinSec, 4, "1 h 30 min 30 sec"},
    {"59.9999", MinSec, 4, "60'00"},
};

TEST_F(OutputFormats, FurtherEdges) {
  for (const FormatCase& c : kFurtherEdges) {
    SCOPED_TRACE(std::string(c.value) + " in " + kOutputFormatNames[c.format]);
    EXPECT_EQ(show(c.value, c.format, c.precision), c.shown);
  }
}

struct BinaryCase {
  IntFormat intFormat;
  const char* value;
  const char* shown;
};
const char kOutOfInteger[] = "out of range of chosen integer";
const BinaryCase kBinaryCases[] = {
    {{1, 0}, "255", "1111 1111 "},
    {{1, 0}, "256", kOutOfInteger},
    {{1, 0}, "m1", kOutOfInteger},
    {{1, 1}, "127", "0111 1111 "},
    {{1, 1}, "128", kOutOfInteger},
    {{1, 1}, "m128", "1000 0000 "},
    {{1, 1}, "m128.5", kOutOfInteger},
    {{2, 0}, "65535", "1111 1111 1111 1111 "},
    {{2, 0}, "65536", kOutOfInteger},
    {{2, 1}, "32768", kOutOfInteger},
    {{4, 0}, "4294967295", "1111 1111 1111 1111 1111 1111 1111 1111 "},
    {{4, 1}, "2147483648", kOutOfInteger},
    {{4, 1}, "m2147483648", "1000 0000 0000 0000 0000 0000 0000 0000 "},
    // Negative values show the whole width of their integer, not the cut by size.
    {{2, 1}, "m200", "1111 1111 0011 1000 "},
    {{4, 1}, "m1", "1111 1111 1111 1111 1111 1111 1111 1111 "},
    // Floating-point mode starts signed: negatives down to -(2^32 - 1) as 32-bit patterns.
    {{0, 1}, "m2.75", "1111 1111 1111 1111 1111 1111 1111 1110 "},
    {{0, 1}, "m4294967295", "0000 0000 0000 0000 0000 0000 0000 0001 "},
    {{0, 1}, "m4294967296", "out of range 32 bit"},
    {{0, 0}, "4294967295.9", "out of range 32 bit"},
};

TEST_F(OutputFormats, BinaryFollowsTheChosenInteger) {
  for (const BinaryCase& c : kBinaryCases) {
    SCOPED_TRACE(std::string(c.value) + " width " + std::to_string(c.intFormat.width) +
                 (c.intFormat.isSigned ? " signed" : " unsigned"));
    engine.intFormat = c.intFormat;
    EXPECT_EQ(show(c.value, Binary, 4), c.shown);
  }
}

struct MessageCase {
  const char* value;
  int format;
  int precision;
  const char* english;
  const char* german;
};
const MessageCase kMessageCases[] = {
    {"5e9", Octal, 4, "out of range 32 bit", "au" "\xE1" "erhalb des 32 bit Wertebereichs"},
    {"m1", Hexadecimal, 4, "negative number not allowed", "negative Zahl nicht erlaubt"},
    {"m1", Binary, 4, "out of range of chosen integer",
     "au" "\xE1" "erhalb des gew" "\x84" "hlten Integer-Formates"},
    {"256", Ascii, 4, "out of range 8 bit ASCII", "au" "\xE1" "erhalb des ASCII 8 bit Wertebereichs"},
    {"4294967296.5", FractionMixed, 4, "number too big", "Zahl zu gro" "\xE1"},
    {"1e4000", ThousandDot, 4, "number too big", "Zahl zu gro" "\xE1"},
    {"0.5", FractionPlain, 0, "correct fraction not found", "passenden Bruch nicht gefunden"},
};

TEST_F(OutputFormats, MessagesInBothLanguages) {
  engine.intFormat = {0, 0};
  for (const MessageCase& c : kMessageCases) {
    SCOPED_TRACE(std::string(c.value) + " in " + kOutputFormatNames[c.format]);
    engine.language = English;
    EXPECT_EQ(show(c.value, c.format, c.precision), c.english);
    engine.language = German;
    EXPECT_EQ(show(c.value, c.format, c.precision), c.german);
  }
}

const int kWholeIntegerFormats[] = {ThousandDot, ThousandComma, MioMrd, MioBio,
                                    MinSec,      HourMinSec,    MinutesToHourMinSec};

TEST_F(OutputFormats, TextsLongerThanTheFieldAreRefusedNotCut) {
  for (int format : kWholeIntegerFormats) {
    SCOPED_TRACE(kOutputFormatNames[format]);
    EXPECT_EQ(show("1e4000", format, 16), "number too big");
    EXPECT_EQ(show("m1.18e4932", format, 0), "number too big");
    for (int exponent = 280; exponent <= 310; ++exponent) {
      const std::string value = "1e" + std::to_string(exponent);
      for (int precision : {0, 16}) {
        const std::string shown = show(value, format, precision);
        EXPECT_TRUE(shown == "number too big" || shown.size() <= kResultRoom) << value;
      }
    }
  }
  // Exactly at the room: 296 digits and three separators, or 296 digits and "'00".
  EXPECT_EQ(show("2e295", ThousandDot, 0).size(), kResultRoom);
  EXPECT_EQ(show("2e296", ThousandDot, 0), "number too big");
  EXPECT_EQ(show("2e295", MinSec, 0).size(), kResultRoom);
  EXPECT_EQ(show("m2e294", MinSec, 0).size(), kResultRoom);
  EXPECT_EQ(show("m2e295", MinSec, 0), "number too big");  // the minus counts
  // The formats that switch to the exponent show the largest values.
  EXPECT_EQ(show("1e4000", NormalDot, 2), "1.00e+4000");
}

TEST_F(OutputFormats, ValueTextIsRewrittenAndRemembered) {
  std::string valueText = "m2.50000000000000000000em01";
  present.resultText = kPreviousResult;
  formatResult(present.resultText, valueText);
  EXPECT_EQ(valueText, "-2.50000000000000000000e-01");
  EXPECT_EQ(present.resultText, "-0.2500");
  EXPECT_EQ(present.resultValue, -0.25L);

  // The value is kept also when the format refuses it, and for an index without a format.
  EXPECT_EQ(show("m3", Hexadecimal, 4), "negative number not allowed");
  EXPECT_EQ(present.resultValue, -3.0L);
  for (int format : {-1, kOutputFormatCount}) {
    EXPECT_EQ(show("7", format, 4), kPreviousResult);
    EXPECT_EQ(present.resultValue, 7.0L);
  }
}

TEST_F(OutputFormats, ReaderFailureEndsTheCall) {
  EXPECT_EQ(show("#h1.5", NormalDot, 4), "floating point hex, oct, bin not accepted");
}

std::vector<int> waitPointerCalls;
void recordWaitPointer(bool on) { waitPointerCalls.push_back(on ? 1 : 0); }

TEST_F(OutputFormats, WaitPointerFramesTheFractionFormatsWhateverTheOutcome) {
  hooks.setWaitPointer = recordWaitPointer;
  const FormatCase cases[] = {
      {kQuarters, FractionMixed, 4, " 2 3/4"},
      {"5e9", FractionPlain, 4, "number too big"},
      {kQuarters, FractionPlain, 0, "correct fraction not found"},
  };
  for (const FormatCase& c : cases) {
    waitPointerCalls.clear();
    EXPECT_EQ(show(c.value, c.format, c.precision), c.shown);
    EXPECT_EQ(waitPointerCalls, (std::vector<int>{1, 0})) << c.shown;
  }
  waitPointerCalls.clear();
  show(kQuarters, NormalDot, 4);
  EXPECT_TRUE(waitPointerCalls.empty());
}

}  // namespace

namespace {

// Values of every kind the formats meet: random bit patterns of every magnitude, ties of the
// rounding (a few binary digits), values at the switch to the exponent, tiny, zero and negative.
std::vector<long double> sampleValues(int count) {
  std::mt19937_64 random(20261225);
  std::vector<long double> values = {0.0L, -0.0L, 0.5L, 1.5L, 2.5L, -0.5L, 0.125L, 0.375L, 1e12L,
                                     1e12L - 0.5L, 999999999999.99999L, -999999999999.5L, 1e-4950L,
                                     4294967295.0L, 4294967296.0L, 255.5L, 1234567.891L, 0.00005L};
  for (int i = 0; i < count; ++i) {
    long double v = 0;
    switch (random() % 4) {
      case 0:  // anything from 2^-70 to 2^45
        v = std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)), static_cast<int>(random() % 115) - 134);
        break;
      case 1:  // a tie at some precision: few binary digits after the point
        v = std::ldexp(static_cast<long double>(random() % 100000), -static_cast<int>(random() % 20));
        break;
      case 2:  // decimal-looking values, as formulas give them
        v = static_cast<long double>(random() % 10000000) / 1000.0L;
        break;
      default:  // the whole range
        v = std::ldexp(static_cast<long double>(random() | (std::uint64_t{1} << 63)), static_cast<int>(random() % 600) - 364);
        break;
    }
    values.push_back(random() % 3 == 0 ? -v : v);
  }
  return values;
}

}  // namespace

// The fixed pattern is worked out without the standard formatting where it can be: every digit,
// every rounding (ties to even) and the sign of a value that rounds to zero must be the same.
TEST_F(OutputFormats, FixedPatternIsTheStandardFormattingsText) {
  for (long double v : sampleValues(100000)) {
    for (int precision = 0; precision <= kMaxPrecision; ++precision) {
      present.precision = precision;
      present.outputFormat = NormalDot;
      formatValue(present.resultText, v);
      if (!(std::fabs(v) < 1e12L)) continue;
      char expected[128];
      std::snprintf(expected, sizeof expected, "%.*Lf", precision, v);
      ASSERT_EQ(present.resultText, expected) << precision << " " << std::hexfloat << static_cast<double>(v);
    }
  }
}

// A value handed over as it is shows as its value text would, in every format, with the same
// message and the same value kept.
TEST_F(OutputFormats, AValueShowsAsItsValueText) {
  int checked = 0;
  for (long double v : sampleValues(3000)) {
    for (int format = 0; format < kOutputFormatCount; ++format) {
      const int precision = format == FractionMixed || format == FractionPlain ? checked % 4 : checked % 17;
      ++checked;
      const std::string fromText = show(valueText(v), format, precision);
      const long double keptFromText = present.resultValue;
      present.resultText = kPreviousResult;
      engine.errorText.clear();
      formatValue(present.resultText, v);
      const std::string fromValue = engine.errorText.empty() ? present.resultText : engine.errorText;
      EXPECT_EQ(fromValue, fromText) << format << " " << valueText(v);
      EXPECT_EQ(present.resultValue, keptFromText) << valueText(v);
    }
  }
}
