/*
 * Evaluates formulas as text and compares the resulting value or message text, so each row covers
 * reading, the function and the formatting together. Angle mode and integer width are engine state
 * that a test sets before the formulas depending on them. Only the last test calls the name table
 * and the clearing of tiny remainders directly.
 */
#include "engine/functions.h"
#include "engine_fixture.h"

namespace {
class Functions : public EngineTest {};
}  // namespace

TEST_F(Functions, RadiansAndDegrees) {
  engine.angleMode = Radians;
  const Case radians[] = {
      {"sin(0)", "0"}, {"cos(0)", "1"}, {"sin(Pi)", "0"}, {"atan(1)", "0.7853981633974483"},
  };
  for (const Case& c : radians) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
  EXPECT_EQ(outcome("sin(Pi)"), "0.00000000000000000000e+00");  // the remainder is cleared away
  engine.angleMode = Degrees;
  // The constant for pi is rounded, so 90 degrees falls just short of a right angle. tan(90) is
  // therefore a huge number and no error; cos(90) leaves about 6e-17, which is cleared to 0.
  const Case degrees[] = {
      {"sin(30)", "0.5"}, {"cos(90)", "0"}, {"tan(45)", "0.9999999999999999"}, {"asin(1)", "90"},
      {"tan(90)", "1.630237377484957e+16"}, {"acos(0)", "90"}, {"atan(1)", "45"},
  };
  for (const Case& c : degrees) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
  EXPECT_EQ(outcome("cos(90)"), "0.00000000000000000000e+00");
}

TEST_F(Functions, ValuesOfTheOtherFunctions) {
  // fac drops the fraction and the sign: 5.9 counts as 5 and -3 as 3. int cuts towards zero, and
  // frac keeps the sign, so -2.7 splits into -2 and -0.7.
  const Case cases[] = {
      {"fac(5)", "120"},   {"fac(5.9)", "120"}, {"fac(-3)", "6"},    {"fac(0)", "1"},
      {"fac(165)", "5.423910666131589e+295"},   {"int(-2.7)", "-2"}, {"frac(-2.7)", "-0.7"},
      {"abs(-3)", "3"},    {"sqr(3)", "9"},     {"log(1000)", "3"},  {"ln(Eul)", "0.9999999999999999"},
      {"sqrt(2)", "1.414213562373095"},         {"not(5)", "5"},     {"Eul^2", "7.389056098930649"},
      {"2*Pi", "6.283185307179586"},
  };
  for (const Case& c : cases) EXPECT_EQ(approx(c.formula), c.expected) << c.formula;
}

// Each refusal's message in both languages, one row a refusal: a message without its German text
// shows.
TEST_F(Functions, RefusedArgumentsShowTheArgument) {
  const MessageRow rows[] = {
      {"asin(2)", " error asin (2.0000)", " Fehler asin (2.0000)"},
      {"ln(0)", " error ln (0.0000)", " Fehler ln (0.0000)"},
      {"sqrt(-4)", " error sqrt (-4.0000)", " Fehler sqrt (-4.0000)"},
      {"fac(166)", " error fac (166.0000)", " Fehler fac (166.0000)"},
      {"log(-1)", " error log (-1.0000)", " Fehler log (-1.0000)"},
      {"acos(-1.5)", " error acos (-1.5000)", " Fehler acos (-1.5000)"},
      {"sqr(1e3000)", "Error function sqr(1.0000e+3000)", "Fehler Funktion sqr(1.0000e+3000)"},
      {"2Pi", "operator near constant \"Pi\" missing", "Rechenzeichen bei Konstante \"Pi\" fehlt"},
      {"Pi2", "operator near constant \"Pi\" missing", "Rechenzeichen bei Konstante \"Pi\" fehlt"},
      {"Eul3", "operator near constant \"Eul\" missing", "Rechenzeichen bei Konstante \"Eul\" fehlt"},
      {"pi", "pi ?", "pi ?"},
      {"SIN(1)", "? SIN()", "? SIN()"},
  };
  expectMessages(rows, outcome, "error: ");
}

TEST_F(Functions, NotComplementsTheChosenWidth) {
  struct Row { int width; bool isSigned; const char* value; };
  // 5 is 00000101, its complement in one byte 11111010: 250 unsigned, 250 - 256 = -6 signed.
  const Row rows[] = {{1, true, "-6"}, {1, false, "250"}, {2, false, "65530"}, {4, true, "-6"},
                      {4, false, "4294967290"}};
  for (const Row& r : rows) {
    integerMode(r.width, r.isSigned);
    EXPECT_EQ(approx("not(5)"), r.value) << r.width << r.isSigned;
  }
}

// The constants read as their values; their misuse is among the refusals above.
TEST_F(Functions, ConstantsReadAsTheirValues) {
  // These are the digits of pi rounded to a double, although values are held as long double.
  EXPECT_EQ(outcome("Pi"), "3.14159265358979311600e+00");
  EXPECT_EQ(outcome("Eul"), "2.71828182845904509080e+00");
}

TEST_F(Functions, TableOfNames) {
  EXPECT_STREQ(functionName(FnSin), "sin");
  EXPECT_STREQ(functionName(FnNot), "not");
  EXPECT_STREQ(functionName(219), "");
  EXPECT_EQ(functionIdOf("sqrt"), FnSqrt);
  // Names are case-sensitive, and 0 means not found, so no function can have the id 0.
  EXPECT_EQ(functionIdOf("Sqrt"), 0);
  EXPECT_EQ(clearTiny(1e-15L), 0);
  EXPECT_EQ(clearTiny(1e-13L), 1e-13L);
}
