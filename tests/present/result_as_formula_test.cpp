// The formula form of the shown result, for every format.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/formula.h"
#include "engine/number_reader.h"
#include "present_fixture.h"

namespace {

using ResultAsFormula = PresentTest;

struct FormulaCase {
  const char* value;
  int format;
  int precision;
  const char* formula;
};
const FormulaCase kFormulaCases[] = {
    {"2.75", NormalDot, 4, "2.7500"},
    {"2.75", NormalComma, 4, "2,7500"},
    {"1234.5", Scientific, 4, "1.2345e+03"},
    {"2.75", FractionPlain, 4, " 11/4"},
    {"2.75", MinSec, 4, "2'45"},
    // The value again, without grouping or unit word.
    {"1234567.891", ThousandDot, 2, "1234567.89"},
    {"1234567.891", ThousandComma, 2, "1234567.89"},
    {"m1234567.891", MioMrd, 2, "-1234567.89"},
    {"2.5e13", MioBio, 2, "2.50e+13"},
    {"90", MinutesToHourMinSec, 4, "90.0000"},
    {"2e295", ThousandDot, 0, "2e+295"},
    // Base prefixes.
    {"255", Hexadecimal, 4, "#hFF"},
    {"65", Ascii, 4, "#aA"},
    {"255", Binary, 4, "#b1111 1111 "},
    {"255", Octal, 4, "#o377"},
    // A mixed fraction becomes a sum, a negative one a difference.
    {"2.75", FractionMixed, 4, " 2+3/4"},
    {"m2.75", FractionMixed, 4, "-2-3/4"},
    {"m0.75", FractionMixed, 4, "-3/4"},
    {"3", FractionMixed, 4, " 3"},
    // Hours, minutes and seconds in the minute/second notation.
    {"2.75", HourMinSec, 4, "2'45\"00"},
    {"m2.75", HourMinSec, 4, "-2'45\"00"},
};

TEST_F(ResultAsFormula, EveryFormat) {
  for (const FormulaCase& c : kFormulaCases) {
    SCOPED_TRACE(std::string(c.value) + " in " + kOutputFormatNames[c.format]);
    show(c.value, c.format, c.precision);
    ASSERT_EQ(engine.errorText, "");
    EXPECT_TRUE(resultAsFormula());
    EXPECT_EQ(present.resultFormulaText, c.formula);
  }
}

struct ReadBackCase {
  const char* value;
  int format;
  int precision;
  ExtReal readBack;
};
const ReadBackCase kReadBackCases[] = {
    {"2.75", NormalComma, 4, 2.75L},       {"2.75", ThousandComma, 4, 2.75L},
    {"2.75", MioBio, 4, 2.75L},            {"2.75", Scientific, 4, 2.75L},
    {"2.75", FractionMixed, 4, 2.75L},     {"2.75", FractionPlain, 4, 2.75L},
    {"2.75", MinSec, 4, 2.75L},            {"2.75", HourMinSec, 4, 2.75L},
    {"165", MinutesToHourMinSec, 4, 165},  {"m2.75", FractionMixed, 4, -2.75L},
    {"m2.75", FractionPlain, 4, -2.75L},   {"m2.75", MinSec, 4, -2.75L},
    {"m2.75", HourMinSec, 4, -2.75L},      {"m1234567.891", ThousandDot, 2, -1234567.89L},
    {"2.5e13", MioMrd, 2, 2.5e13L},        {"255", Hexadecimal, 4, 255},
    {"65", Ascii, 4, 65},                  {"300", Binary, 4, 300},
    {"255", Octal, 4, 255},
};

// The formula form exists to be calculated with: the engine must read back the shown value.
TEST_F(ResultAsFormula, EngineReadsBackTheShownValue) {
  for (const ReadBackCase& c : kReadBackCases) {
    SCOPED_TRACE(std::string(c.value) + " in " + kOutputFormatNames[c.format]);
    show(c.value, c.format, c.precision);
    ASSERT_TRUE(resultAsFormula());
    std::string formula = present.resultFormulaText;
    ASSERT_EQ(evaluateFormula(formula, 1), 1) << present.resultFormulaText << ": " << engine.errorText;
    std::replace(formula.begin(), formula.end(), 'm', '-');
    EXPECT_NEAR(static_cast<double>(parseNumber(formula)), static_cast<double>(c.readBack),
                1e-9 * std::fabs(static_cast<double>(c.readBack)))
        << present.resultFormulaText;
  }
}

TEST_F(ResultAsFormula, RefusedWhileAMessageStands) {
  present.resultFormulaText = "earlier";
  EXPECT_EQ(show("m1", Hexadecimal, 4), "negative number not allowed");
  EXPECT_FALSE(resultAsFormula());
  EXPECT_EQ(present.resultFormulaText, "earlier");
  EXPECT_EQ(engine.errorText, "negative number not allowed");
}

TEST_F(ResultAsFormula, NeverLongerThanTheField) {
  // A full result text of one format, asked for in a format that puts a prefix before it.
  ASSERT_EQ(show("2e295", ThousandDot, 0).size(), kResultRoom);
  present.outputFormat = Hexadecimal;
  present.resultFormulaText = "earlier";
  EXPECT_FALSE(resultAsFormula());
  EXPECT_EQ(engine.errorText, "number too big");
  EXPECT_EQ(present.resultFormulaText, "earlier");
}

}  // namespace
