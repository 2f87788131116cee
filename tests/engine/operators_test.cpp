#include "engine/operators.h"
#include "engine_fixture.h"

namespace {

class Operators : public EngineTest {};

struct IntCase {
  const char* formula;
  const char* value;
  const char* warnings;  // slots 1 to 4
};

void expectIntegerCases(EngineTest& test, const IntCase* begin, const IntCase* end);

}  // namespace

TEST_F(Operators, ValueTextsCarryTwentyOneDigitsAndSignMarks) {
  EXPECT_EQ(outcome("2+3*4"), "1.40000000000000000000e+01");
  EXPECT_EQ(outcome("2*-3"), "m6.00000000000000000000e+00");
  EXPECT_EQ(outcome("1/4*-1"), "m2.50000000000000000000em01");
  EXPECT_EQ(valueText(-0.25L), "m2.50000000000000000000em01");
}

TEST_F(Operators, PrecedenceAndGrouping) {
  const Case cases[] = {
      {"2^3^2", "512"}, {"8/4/2", "1"},   {"7-2+1", "6"},   {"-2^2", "4"},     {"2^-1", "0.5"},
      {"7*5~3", "14"},  {"1'30", "1.5"},  {"-1'30", "-1.5"}, {"1'30'36", "1.51"}, {"2*3^2", "18"},
      {"10-2*3", "4"},  {"2e-3*1000", "2"}, {"#h1e-1", "29"},
  };
  for (const Case& c : cases) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
}

TEST_F(Operators, PercentOfTheLeftOperand) {
  const Case cases[] = {
      {"200+10%", "220"}, {"200-10%", "180"}, {"200*10%", "20"}, {"200/10%", "2000"},
      {"2^50%", "1125899906842624"},
  };
  for (const Case& c : cases) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
}

TEST_F(Operators, FloatingPointRemainderAndPowers) {
  const Case cases[] = {
      {"7~3", "1"}, {"7.5~2", "1.5"}, {"-7~3", "-1"}, {"7~0", "0"}, {"0~5", "0"},
      {"(-2)^3", "-8"}, {"2^0.5", "1.414213562373095"}, {"10^4095", "1e+4095"},
      {"10^4000/10^3999", "10"}, {"0^3", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
}

// The operators' messages in both languages, one row a fault: a message without its German text shows.
TEST_F(Operators, FaultsInBothLanguages) {
  const MessageRow rows[] = {
      {"10%+5", "wrong usage of percent", "falsche Verwendung von Prozent"},
      {"5/0", "division by zero", "Division durch Null"},
      {"0^0", "error power of", "Potenz Fehler"},
      {"0^-2", "error power of", "Potenz Fehler"},
      {"(-8)^0.5", "error power of", "Potenz Fehler"},
      {"10^5000", "overflow power of", "Potenz \x9A" "berlauf"},
      {"10^-5000", "overflow power of", "Potenz \x9A" "berlauf"},
      {"100^4095", "result too large: 1.00e+02 ^ 4.10e+03", "Ergebnis zu gro\xE1: 1.00e+02 ^ 4.10e+03"},
  };
  expectMessages(rows, outcome, "error: ");
}

TEST_F(Operators, RepeatedSquaringDoesNotOverflowPastTheResult) {
  // squaring once more after the last bit would overflow although the power itself fits
  EXPECT_EQ(approx("(1e2000)^2"), "1e+4000");
  EXPECT_EQ(approx("(1e-3000)^2"), "0");  // underflow is silent
}

namespace {
void expectIntegerCases(EngineTest&, const IntCase* begin, const IntCase* end) {
  for (const IntCase* c = begin; c != end; ++c) {
    std::string text = c->formula;
    for (int& counter : engine.warningCounters) counter = 0;
    ASSERT_EQ(evaluateFormula(text, 1), 1) << c->formula << ": " << engine.errorText;
    for (char& ch : text)
      if (ch == 'm') ch = '-';
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0Lf", std::strtold(text.c_str(), nullptr));
    std::string w;
    for (int counter : engine.warningCounters) w += std::to_string(counter);
    EXPECT_EQ(buffer, std::string(c->value)) << c->formula;
    EXPECT_EQ(w, c->warnings) << c->formula;
  }
}
}  // namespace

TEST_F(Operators, SignedByteArithmeticWrapsAndWarns) {
  integerMode(1, true);
  const IntCase cases[] = {
      {"100+100", "-56", "0010"}, {"200+1", "-55", "1000"}, {"7/2", "3", "0001"},
      {"2.5*2", "4", "0100"},     {"-2.5*2", "-4", "0000"}, {"1<8", "0", "0001"},
      {"-8>1", "-4", "0000"},     {"-128/-1", "-128", "0001"}, {"1+2&3", "3", "0000"},
      {"5", "5", "0000"},         {"7~3", "1", "0000"},     {"-7~3", "-1", "0000"},
      {"6|9", "15", "0000"},      {"6\\3", "5", "0000"},    {"1<33", "2", "0001"},
  };
  expectIntegerCases(*this, std::begin(cases), std::end(cases));
}

// A step that faults counts no warnings: the fault ends it.
TEST_F(Operators, FaultedIntegerShiftCountsNoWarnings) {
  struct Case { int width; const char* formula; };
  for (const Case& c : {Case{4, "1<20000"}, Case{2, "2.5<70000"}, Case{1, "5/0"}}) {
    SCOPED_TRACE(c.formula);
    integerMode(c.width, true);
    for (int& counter : engine.warningCounters) counter = 0;
    std::string text = c.formula;
    EXPECT_EQ(evaluateFormula(text, 1), 0);
    EXPECT_FALSE(engine.errorText.empty());
    for (int counter : engine.warningCounters) EXPECT_EQ(counter, 0);
  }
}

TEST_F(Operators, UnsignedAndWiderIntegers) {
  integerMode(1, false);
  const IntCase bytes[] = {{"0-1", "255", "0010"}, {"255>1", "127", "0000"}, {"-2.5*2", "252", "1010"}};
  expectIntegerCases(*this, std::begin(bytes), std::end(bytes));
  integerMode(4, false);
  const IntCase words[] = {{"4294967295+1", "0", "0010"}, {"7/2", "3", "0001"}, {"1<31", "2147483648", "0000"}};
  expectIntegerCases(*this, std::begin(words), std::end(words));
  integerMode(4, true);
  const IntCase signedWords[] = {{"2147483647+1", "-2147483648", "0010"}, {"-2147483648~-1", "0", "0000"}};
  expectIntegerCases(*this, std::begin(signedWords), std::end(signedWords));
}

TEST_F(Operators, IntegerFaultsEndTheStepWithTheirOperands) {
  integerMode(1, true);
  const Case cases[] = {
      {"5~0", "error: result too large: 5.00e+00 ~ 0.00e+00"},
      {"5/0.5", "error: result too large: 5.00e+00 / 5.00e-01"},
      {"1e30+1", "error: result too large: 1.00e+30 + 1.00e+00"},
      {"5/0", "error: division by zero"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(c.formula), c.expected) << c.formula;
  integerMode(4, true);
  EXPECT_EQ(outcome("-2147483648/-1"), "error: result too large: -2.15e+09 / -1.00e+00");
  // the next evaluation is unharmed
  EXPECT_EQ(outcome("2+2"), "4.00000000000000000000e+00");
}

TEST_F(Operators, BitOperatorsNeedTheIntegerMode) {
  EXPECT_EQ(outcome("5&3"), "error: press prg and choose integer");
  EXPECT_EQ(approx("1<4"), "16");  // the shift alone means a power of two
}

TEST_F(Operators, CorrectedDivisionRepairsAFlawedQuotient) {
  static int beeps = 0;
  beeps = 0;
  hooks.divisionBeep = [](int, int) { ++beeps; };
  engine.divisionFlaw = false;
  EXPECT_EQ(approx("1/3"), "0.3333333333333333");
  EXPECT_EQ(beeps, 0);
  // a sound divider leaves no residue above the bound, so nothing is recomputed
  engine.divisionFlaw = true;
  EXPECT_EQ(approx("4195835/3145727"), "1.333820449136241");
  EXPECT_EQ(beeps, 0);
  // with an absolute bound, a large quotient always leaves a residue: recomputed, one beep
  EXPECT_EQ(approx("1e20/19"), "5.263157894736842e+18");
  EXPECT_EQ(beeps, 1);
  // the same for a quotient of plain digits and computed values
  EXPECT_EQ(approx("10000000000*10000000000/19"), "5.263157894736842e+18");
  EXPECT_EQ(beeps, 2);
  detectDivisionFlaw();
  EXPECT_EQ(engine.divisionFlaw, 0);
  hooks.divisionBeep = nullptr;
}

// A chain holds the values it computed and reads plain operands in place; where they meet
// operands with a sign, a percent or a point only, and where a step faults after others, every
// step still reads, checks and reports as it would from the texts.
TEST_F(Operators, ComputedValuesMeetEveryKindOfOperand) {
  const Case cases[] = {
      {"2*3+10%", "6.60000000000000000035e+00"},
      {"2*3*-4", "m2.40000000000000000000e+01"},
      {"1.5*2+.5*4-7.", "m2.00000000000000000000e+00"},
      {"2^2*3%", "1.19999999999999999998em01"},
      {"10%*2+1", "error: wrong usage of percent"},
      {"10^4000*10^4000", "error: result too large: 1.00e+4000 * 1.00e+4000"},
      {"2*3+4*5/0-1", "error: division by zero"},
      {"2*3+4*#h1.5", "error: floating point hex, oct, bin not accepted"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(c.formula), c.expected) << c.formula;
}

TEST_F(Operators, ResolveOperatorsReducesABracketFreeText) {
  std::string t = "2+3*4";
  prepareForOperators(t);
  EXPECT_EQ(resolveOperators(t), 1);
  EXPECT_EQ(t, "1.40000000000000000000e+01");
  t = "5";
  integerMode(2, true);
  prepareForOperators(t);
  EXPECT_EQ(t, "5+0");
}
