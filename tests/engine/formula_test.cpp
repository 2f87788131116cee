/*
 * Runs formula texts through the evaluator and compares the value or the message it leaves in the
 * shared engine state. Tests that care about the exact text use outcome, where a leading m is the
 * minus sign; those that care about the number use approx, which rounds to 16 significant digits.
 * Language and integer mode are set in that same state and stay set for the rest of a test, until
 * the fixture's SetUp resets them for the next. The last test holds evaluateFormulaHeld against
 * evaluateFormula, so both must change together.
 */
#include "engine_fixture.h"
#include "engine/operators.h"

namespace {
class Formula : public EngineTest {};
}  // namespace

TEST_F(Formula, IncompleteFormulasShowNothing) {
  for (const char* formula : {"", "[note]", "2+", "   ", "2*(3+", "#a"}) {
    // The message is three blanks, not an empty text: a failure with an empty errorText would
    // break the check inside outcome.
    EXPECT_EQ(outcome(formula), "error:    ") << formula;
  }
}

// Each check's message in both languages, one row a check: a message without its German text shows.
TEST_F(Formula, SyntaxChecksInTheirOrder) {
  // Where several faults meet, the row fixes which is named: "[x" reports the open comment, not
  // the unknown x. Equal bracket counts are not enough either: "1)+(2" has one of each but closes
  // before it opens, and has its own message.
  const MessageRow rows[] = {
      {"*3", "number missing", "Zahl fehlt"},
      {"[2+3", "comment bracket [ ] open", "Kommentarklammern [ ] offen"},
      {"[x", "comment bracket [ ] open", "Kommentarklammern [ ] offen"},
      {"()", "number between brackets missing", "Zahl zwischen Klammern fehlt"},
      {"(1)(2)", "operator between brackets missing", "Rechenzeichen zwischen Klammern fehlt"},
      {"2+*3", "number between operators missing", "Zahl zwischen Rechenzeichen fehlt"},
      {"(2+)", "number near bracket missing", "Zahl bei Klammer fehlt"},
      {"2(3)", "operator near bracket missing", "Rechenzeichen bei Klammer fehlt"},
      {"(2)3", "operator near bracket missing", "Rechenzeichen bei Klammer fehlt"},
      {"(2)sin(1)", "operator near bracket missing", "Rechenzeichen bei Klammer fehlt"},
      {"(*3)", "number after bracket missing", "Zahl nach Klammer fehlt"},
      {"((2)", ") missing", ") fehlt"},
      {"(2))", "( missing", "( fehlt"},
      {"1)+(2", "brackets error", "Klammerfehler"},
      {"sin(30", ") missing", ") fehlt"},
      {"abc(1)", "? abc()", "? abc()"},
      {"2sin(1)", "operator at the left of function \"sin\" missing", "Rechenzeichen vor Funktion \"sin\" fehlt"},
      {"abc", "abc ?", "abc ?"},
      {"2*x", "x ?", "x ?"},
  };
  // The returned text is dropped and errorText read instead, so the rows need no "error: " prefix.
  // A formula that evaluates after all leaves errorText empty and fails its row.
  expectMessages(rows, [](const char* formula) {
    outcome(formula);
    return engine.errorText;
  });
}

TEST_F(Formula, CleanUpAndAlternativeCharacters) {
  // With a decimal comma the points only group digits, so "1.000.000,5+1" is 1000001.5. "1h30'36"
  // is 1 + 30/60 + 36/3600 = 1.51. The literal "3\xFA" "4" is split because the hex escape would
  // otherwise take in the 4.
  const Case cases[] = {
      {"2 + 3 [sum]", "5"},   {"1,5*2", "3"},      {"1.000.000,5+1", "1000001.5"}, {"2**3", "8"},
      {"3\xFA" "4", "12"},    {"1h30", "1.5"},     {"1h30'36", "1.51"},           {"1h30'36\"", "1.51"},
      {"12'", "12"},          {"#aA", "65"},       {"#aA+1", "66"},               {"#a+", "43"},
      {"#a0", "48"},          {"-(3)", "-3"},      {"-(-3)", "3"},                {"2*(-(-5))", "10"},
      {"((1+2)*(3+4))", "21"}, {"(5)%", "5"},     {"-sin(30)", "-0.5"},          {"#AA", "65"},
  };
  for (const Case& c : cases) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
}

TEST_F(Formula, ALoneNumberKeepsItsForm) {
  // A lone number is cleaned up but not printed anew, so "50%" and "#hff" survive. A computed 14
  // comes out with 20 decimals.
  const Case cases[] = {
      {"5", "5"}, {"-5", "m5"}, {"1.234,5", "1234.5"}, {"#hff", "#hff"}, {"50%", "50%"},
      {"(5)", "5"}, {"2*(3+4)", "1.40000000000000000000e+01"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(c.formula), c.expected) << c.formula;
  // With an integer width set, even a lone number is computed and printed as a value.
  integerMode(1, true);
  EXPECT_EQ(outcome("5"), "5.00000000000000000000e+00");
}

// Formulas that would otherwise fail without a message or read a signed operand as 0.
TEST_F(Formula, SignsInFrontOfBracketsFunctionsAndBasedNumbers) {
  // Signs pile up in front of an operand: "5---3" is 5 - (-(-3)) = 2, and "2^-(1)" is 2 to the
  // power -1.
  const Case cases[] = {
      {"2*-(3)", "-6"},      {"2*-sin(30)", "-1"},  {"2*(-(-5)*2)", "20"}, {"-$ff", "-255"},
      {"-#b101", "-5"},      {"2*-$ff", "-510"},    {"2*--3", "6"},        {"5---3", "2"},
      {"2^-(1)", "0.5"},     {"1-(-(2))", "3"},     {"--5", "5"},
  };
  for (const Case& c : cases) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
  EXPECT_EQ(outcome("3e(2)"), "error: operator near bracket missing");
  EXPECT_EQ(outcome("#h(2)"), "error: operator near bracket missing");
  engine.language = German;
  EXPECT_EQ(outcome("3e(2)"), "error: Rechenzeichen bei Klammer fehlt");
}

TEST_F(Formula, HexadecimalPrefixInEitherCaseKeepsTheDigitE) {
  // The e is the digit 14 and the minus an operator, 14 - 5 = 9; read as an exponent sign, it
  // would swallow the subtraction.
  EXPECT_EQ(approx("#he-5"), "9");
  EXPECT_EQ(approx("#He-5"), "9");
  EXPECT_EQ(approx("$e-5"), "9");
}

TEST_F(Formula, NegativeZeroCountsAsNegativeInTheSexagesimalStep) {
  // -0 compares equal to 0, so a test for "less than 0" would miss the sign and add the 30
  // minutes, giving 0.5 instead of -0.5.
  EXPECT_EQ(approx("-0'30"), "-0.5");
  EXPECT_EQ(approx("0'30"), "0.5");
}

// The character behind #a stands for its own code; the clean-up must not rewrite it first.
TEST_F(Formula, CharacterCodeTakesItsCharacterAsTyped) {
  // Each of these characters means something else elsewhere: h separates hours, a comma is the
  // decimal mark, [ opens a comment. "#a'+1" is 39 + 1 = 40, so the formula goes on after the one
  // character.
  const Case cases[] = {
      {"#ah", "104"}, {"#a,", "44"}, {"#a\"", "34"}, {"#a'+1", "40"}, {"#a ", "32"},
      {"#a[", "91"},  {"#a\xFA", "250"}, {"#a#", "35"}, {"#a)", "41"},
  };
  for (const Case& c : cases) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
}

TEST_F(Formula, LongOperandsAreReadWhole) {
  // more digits than any fixed operand room would hold
  const std::string digits(150, '1');
  EXPECT_EQ(approx(digits + "*0+2"), "2");
  // The only digit that counts is the last: 1e-121 * 1e121 is 1, and an operand cut short would
  // give 0.
  EXPECT_EQ(approx("0." + std::string(120, '0') + "1*1e121"), "1");
  std::string many = "1";
  for (int i = 0; i < 3000; ++i) many += "+Pi";  // the constants grow the text far past its length
  EXPECT_EQ(approx(many), "9425.777960769379");
}

TEST_F(Formula, FaultsLeaveTheNextEvaluationUnharmed) {
  // Each factor fits the extended range, but the product 1e8000 does not. The sum after it shows
  // that the overflow leaves nothing behind.
  EXPECT_EQ(outcome("1e4000*1e4000"), "error: result too large: 1.00e+4000 * 1.00e+4000");
  EXPECT_EQ(approx("2+2"), "4");
  engine.language = German;
  EXPECT_EQ(outcome("1e4000*1e4000"), "error: Ergebnis zu gro\xE1: 1.00e+4000 * 1.00e+4000");
}

TEST_F(Formula, FailuresAlwaysCarryAMessage) {
  // The loop does not say which of these fail, only that one that does has a message.
  for (const char* formula : {"sin(#h)+(2)", "2*-m(3)", "e(1)", "m(1)", "mm", "1e5000+(1)", "2%3*1"}) {
    std::string text = formula;
    if (!evaluateFormula(text, 1)) {
      EXPECT_NE(engine.errorText, "") << formula;
    }
  }
  // an argument that cannot be read ends the evaluation, even when a bracket follows
  EXPECT_EQ(outcome("sin(#h)+(2)"), "error: hex/oct/bin number not complete");
}

// A result that is one computed value may be handed over as a value: its value text is the text
// the whole evaluation leaves, and every other outcome (a lone number, a failure) is the same.
TEST_F(Formula, AHeldValueIsTheValueTextUnprinted) {
  struct Row {
    const char* formula;
    int width;
    bool held;
  };
  // Only a computed result is held: "(3)" is still a lone number, "-(-3)" is not, and "5" becomes
  // one at width 1. 1e-4950 lies among the denormal values, and the sign of 0*-1 shows only in the
  // value text, as -0 == 0.
  const Row rows[] = {
      {"2+3", 0, true},        {"(3)", 0, false},        {"-(-3)", 0, true},   {"sqrt(2)*-1", 0, true},
      {"1e-4940/1e10", 0, true}, {"0*-1", 0, true},      {"5", 0, false},      {"-5", 0, false},
      {"#hff", 0, false},      {"1.234,5", 0, false},    {"5", 1, true},       {"100+100", 1, true},
      {"2+", 0, false},        {"5/0", 0, false},        {"1e4000*1e4000", 0, false},
      {"2*-(3)", 0, true},     {"Pi", 0, false},         {"Pi*1", 0, true},    {"25%", 0, false},
  };
  for (const Row& r : rows) {
    // Set for every row, width 0 included, since the width of the row before would otherwise
    // remain.
    integerMode(r.width, true);
    const std::string whole = outcome(r.formula);
    // Copied now because the second evaluation writes to the same errorText.
    const std::string message = engine.errorText;
    std::string text = r.formula;
    HeldValue held;
    const int ok = evaluateFormulaHeld(text, held);
    EXPECT_EQ(held.held, r.held) << r.formula;
    EXPECT_EQ(engine.errorText, message) << r.formula;
    if (held.held) {
      EXPECT_EQ(ok, 1) << r.formula;
      EXPECT_EQ(valueText(held.value), whole) << r.formula;
      std::string readBack = whole;
      for (char& c : readBack)
        if (c == 'm') c = '-';
      // Exact equality is meant: the 21 significant digits of a value text are enough to restore
      // an 80-bit extended value.
      EXPECT_EQ(parseNumber(readBack), held.value) << r.formula;
    } else {
      // Without a held value the outcome is in text, as with evaluateFormula, and ok may still be
      // 1, as for "5".
      EXPECT_EQ(ok ? text : "error: " + engine.errorText, whole) << r.formula;
    }
  }
}
