/*
 * Checks the two ways a number's text becomes a long double: parseNumber, which handles every
 * notation and reports through engine.errorText and engine.percentFlag, and readPlainDecimal,
 * which takes plain digits only and declines the rest by returning false. Tables pin down
 * notations, messages and widths. Two random tests then compare results bit for bit, parseNumber
 * against strtold and readPlainDecimal against parseNumber, so the shortcuts cannot drift from the
 * general way.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/number_reader.h"
#include "engine_fixture.h"

namespace {

struct ReadCase {
  const char* text;
  long double value;
};

class NumberReader : public EngineTest {};

}  // namespace

TEST_F(NumberReader, ReadsEveryNotation) {
  // Colons between hexadecimal digits are skipped, and of several points the last one counts.
  // Reading stops at the first character that does not fit, so "#hfg" gives 15. Texts without
  // digits give 0 silently, and so does an underflow such as 1e-5000, whereas 1e5000 is refused.
  const ReadCase cases[] = {
      {"#hff", 255},        {"#HFF", 255},       {"$ff", 255},           {"#hff:ff", 65535},
      {"#hffffffff", 4294967295.0L}, {"#o777", 511}, {"#o77777777777", 4294967295.0L},
      {"#b101", 5},         {"1.234.5", 1234.5}, {"25%", 25},            {"1e-5000", 0},
      {"", 0},              {"-", 0},            {".", 0},               {"2.5e-3", 0.0025L},
      {"12abc", 12},        {"-$ff", -255},      {"-#b101", -5},         {"#hfg", 15},
  };
  for (const ReadCase& c : cases) {
    std::string t = c.text;
    engine.errorText.clear();
    EXPECT_EQ(parseNumber(t), c.value) << c.text;
    EXPECT_EQ(engine.errorText, "") << c.text;
  }
  std::string t = "25%";
  parseNumber(t);
  EXPECT_EQ(engine.percentFlag, 1);
  // Even an empty text must reset the flag, or the percent of one operand would carry over to the
  // next.
  t = "";
  parseNumber(t);
  EXPECT_EQ(engine.percentFlag, 0);
}

// Each message in both languages, one row a refusal: a message without its German text shows.
TEST_F(NumberReader, RefusesMalformedNumbersWithTheirMessages) {
  // Based numbers are limited to 32 bits: ffffffff still fits, a ninth hexadecimal digit does not.
  // The escapes in the German texts are code page 850 characters.
  const MessageRow rows[] = {
      {"#h", "hex/oct/bin number not complete", "hex/oct/bin-Zahl unvollst\x84ndig"},
      {"#b", "hex/oct/bin number not complete", "hex/oct/bin-Zahl unvollst\x84ndig"},
      {"#h123456789", "hex/oct/bin number too big", "hex/oct/bin-Zahl zu gro\xE1"},
      {"#b111111111111111111111111111111111", "hex/oct/bin number too big", "hex/oct/bin-Zahl zu gro\xE1"},
      {"#o8", "octal digits are 0...7 !", "oct Zahlen gehen von 0 bis 7 !"},
      {"#b102", "binary digits are 0 and 1", "nur 0 und 1 sind bin\x84re Ziffern"},
      {"#b2", "binary digits are 0 and 1", "nur 0 und 1 sind bin\x84re Ziffern"},
      {"#h1.5", "floating point hex, oct, bin not accepted", "keine Gleitkomma-hex/oct/bin-Eingaben erlaubt"},
      {"#x12", "enter B or O or H behind #", "geben Sie hinter # B, O oder H ein"},
      {"#h1#", "wrong hexadecimal input", "falsche Hexadezimal-Eingabe"},
      {"#h#h1", "wrong hexadecimal input", "falsche Hexadezimal-Eingabe"},
      {"1e5000", "Number too big: 1e5000", "Zahl zu gro\xE1: 1e5000"},
  };
  expectMessages(rows, [](const char* text) {
    std::string t = text;
    engine.errorText.clear();
    // A refusal returns 1, so the value alone does not tell it from a real 1; only errorText does.
    EXPECT_EQ(parseNumber(t), 1.0L) << text;
    return engine.errorText;
  });
}

TEST_F(NumberReader, SignedBinaryOfTheFullWidthIsTwosComplement) {
  struct Row { int width; bool isSigned; const char* text; long double value; };
  // Only a binary number that fills the width can be negative. In one byte 10000000 is 128 - 256 =
  // -128, but 1000000 has seven digits and stays 64, and in two bytes the same eight digits are
  // 128. Width 0 has no sign bit at all.
  const Row rows[] = {
      {1, true, "#b10000000", -128}, {1, true, "#b1000000", 64},  {2, true, "#b10000000", 128},
      {1, false, "#b10000000", 128}, {0, true, "#b10000000", 128},
      {4, true, "#b11111111111111111111111111111111", -1},
      {1, true, "#h80", 128},  // hexadecimal and octal are never negative
  };
  for (const Row& r : rows) {
    integerMode(r.width, r.isSigned);
    std::string t = r.text;
    EXPECT_EQ(parseNumber(t), r.value) << r.width << r.isSigned << r.text;
  }
}

TEST_F(NumberReader, OnlyDecimalNotationReachesTheConversion) {
  // the runtime's own notations must not sneak in through the formatter's input
  for (const char* text : {"0x1p4", "inf", "nan", "infinity"}) {
    // strtold would read "0x1p4" as 16 and the others as infinity or NaN; here reading ends before
    // the first letter that is no digit.
    std::string t = text;
    const long double v = parseNumber(t);
    EXPECT_TRUE(std::isfinite(v)) << text;
    EXPECT_EQ(v, 0) << text;
  }
  std::string t = "-0";
  // -0 compares equal to 0, so only the sign bit shows that the minus survived.
  EXPECT_TRUE(std::signbit(parseNumber(t)));
}

TEST_F(NumberReader, NumberCharactersDependOnTheirOperand) {
  const std::string hex = "#hab+ab";
  // a and b are digits only within an operand that starts with #h. Behind the plus a new operand
  // begins, where the same letters no longer count.
  EXPECT_TRUE(isNumberChar(hex, 2));
  EXPECT_TRUE(isNumberChar(hex, 3));
  EXPECT_FALSE(isNumberChar(hex, 5));
  EXPECT_FALSE(isNumberChar(hex, 6));
  EXPECT_TRUE(isNumberChar("2%", 1));
  EXPECT_FALSE(isNumberChar("2%3", 1));
  EXPECT_FALSE(isNumberChar("2#h5", 1));
  EXPECT_EQ(checkOperandChars("12%3"), 0);
  EXPECT_EQ(engine.errorText, "% is no digit");
  EXPECT_EQ(checkOperandChars(""), 1);
}

TEST_F(NumberReader, MergePointsKeepsTheLast) {
  std::string t = "1.234.567.89";
  mergePoints(t);
  EXPECT_EQ(t, "1234567.89");
  t = "1.5";
  mergePoints(t);
  EXPECT_EQ(t, "1.5");
}

// Decimal texts of few digits are converted without the runtime; every one must give the very
// value strtold gives, bit for bit, on both sides of the limits of that way (19 digits, powers of
// ten up to 10^27) and in between.
TEST_F(NumberReader, DecimalsReadAsTheRuntimeReadsThem) {
  const auto same = [](const std::string& text) {
    std::string t = text;
    const long double read = parseNumber(t);
    const long double expected = std::strtold(text.c_str(), nullptr);
    // Compares the 10 bytes of the x87 extended format; the padding behind them is undefined.
    // Unlike ==, this also tells -0 from 0.
    EXPECT_EQ(std::memcmp(&read, &expected, 10), 0) << text;
    EXPECT_EQ(engine.errorText, "") << text;
  };
  // 10^27 is the last power of ten that a 64-bit mantissa holds exactly, since 5^27 is below 2^64
  // and 5^28 is not. Hence the pairs around 1e27 and 1e-27.
  for (const char* text : {"0", "-0", "0.0", "-0.000", "1", "9999999999999999999", "18446744073709551615",
                           "18446744073709551616", "12345678901234567890", "0.1", "0.3", "-0.7",
                           "1e27", "1e28", "1e-27", "1e-28", "123456789e-27", "1234567890123456789e27",
                           "0.000000000000000000000000001", "0.0000000000000000000000000001",
                           "00000000000000000000000000012.5", "12.50000000000000000000",
                           "3.14159265358979311600e+00", "2.5e-3", "7e+0005", "7e00005", "4.e2"})
    same(text);
  // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
  std::mt19937_64 random(20261225);
  const auto digitsOf = [&](int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
    return digits;
  };
  for (int i = 0; i < 200000; ++i) {
    std::string text = random() % 4 == 0 ? "-" : "";
    // Up to 21 digits on each side, and exponents to 39 below, put texts on both sides of both
    // limits.
    const int before = static_cast<int>(random() % 22), after = static_cast<int>(random() % 22);
    text += digitsOf(before);
    if (after > 0 || random() % 2) text += "." + digitsOf(after);
    if (before + after == 0) text += "5";
    if (random() % 2) text += (random() % 2 ? "e" : "e-") + std::to_string(random() % 40);
    same(text);
  }
}

// The operator chain reads operands of plain digits in place; each must read as parseNumber reads
// it, bit for bit and without a message or percent, and everything else must be left to it.
TEST_F(NumberReader, PlainOperandsReadInPlaceAsTheReaderReadsThem) {
  const auto plain = [](const std::string& text) {
    long double value = -1;
    return readPlainDecimal(text.data(), text.data() + text.size(), value);
  };
  // The escape "\x01" stands apart from "0" because a hexadecimal escape would otherwise take in
  // the digit behind it.
  for (const char* text : {"", ".", "..5", "1.2.3", "-1", "+1", "1e5", "5%", "12345678901234567890",
                           "1234567890.1234567890", "#h1", "$1", "1m", "\x01" "0", "1 "})
    EXPECT_FALSE(plain(text)) << text;
  std::mt19937_64 random(20261226);
  int taken = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    const int before = static_cast<int>(random() % 21), after = static_cast<int>(random() % 21);
    for (int d = 0; d < before; ++d) text += static_cast<char>('0' + random() % (random() % 3 == 0 ? 1 : 10));
    if (after > 0 || random() % 2) text += '.';
    for (int d = 0; d < after; ++d) text += static_cast<char>('0' + random() % 10);
    long double value = -1;
    if (!readPlainDecimal(text.data(), text.data() + text.size(), value)) {
      // Declining is allowed only without digits or with more than 19; any shorter text has to be
      // taken.
      EXPECT_TRUE(before + after == 0 || before + after > 19) << text;
      continue;
    }
    ++taken;
    // Set beforehand, so that the check below proves parseNumber cleared it.
    engine.percentFlag = true;
    std::string t = text;
    const long double expected = parseNumber(t);
    EXPECT_EQ(std::memcmp(&value, &expected, 10), 0) << text;
    EXPECT_EQ(engine.errorText, "") << text;
    EXPECT_FALSE(engine.percentFlag) << text;
  }
  // Keeps the test from passing with a reader that declines everything. 209 of the 441 pairs of
  // lengths have 1 to 19 digits, so about 95000 texts are expected.
  EXPECT_GT(taken, 80000);
}
