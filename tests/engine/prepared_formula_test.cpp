// A formula prepared once for an unknown and evaluated for many of its values, as the solver's
// probes do: every evaluation must give what the whole text with that value gives.
#include <iterator>
#include <vector>

#include "engine_fixture.h"
#include "tests/unknown_places.h"

namespace {

class PreparedFormulaTest : public EngineTest {
 protected:
  // Prepares the formula and compares each value's evaluation with the whole text's: return,
  // text and message. Returns whether the formula went to value steps.
  static bool expectSameAsWhole(const std::string& formula, const std::vector<std::string>& values) {
    std::vector<std::size_t> places;
    const std::string text = withUnknownPlaces(formula, places);
    PreparedFormula prepared;
    EXPECT_EQ(prepareFormula(text, places, prepared), 1) << formula;
    for (const std::string& value : values) {
      std::string expected = withValueAt(text, places, value);
      const int expectedReturn = evaluateFormula(expected, 1);
      const std::string expectedMessage = engine.errorText;
      std::string got = "untouched";
      EXPECT_EQ(evaluatePrepared(prepared, value, got), expectedReturn) << formula << " at " << value;
      EXPECT_EQ(got, expected) << formula << " at " << value;
      EXPECT_EQ(engine.errorText, expectedMessage) << formula << " at " << value;
    }
    return prepared.stepsUsable;
  }
};

const std::vector<std::string> kValues = {
    "0.00000000000000000000e+00",  "1.50000000000000000000e+00", "-2.50000000000000000000e-07",
    "-1.00000000000000000000e+40", "3.00000000000000000000e+00", "-1.00000000000000000000e+00",
};

struct PreparedCase {
  const char* formula;
  bool steps;  // evaluated as value steps
};

}  // namespace

TEST_F(PreparedFormulaTest, ValueStepsGiveWhatTheWholeTextGives) {
  const PreparedCase cases[] = {
      {"X+0*1+0*1-2/4", true},      // the chain of a field that holds the unknown
      {"2-3-X-4*5^2^0.5", true},    // left and right grouping, the classes in their order
      {"int(X)+2+(1+2)*X", true},
      {"2*-(X)+-X", true},          // signs in front of the pair
      {"(-X)*3+(--X)+(-(X))", true},  // a minus that starts a bracket's content
      {"(-sin(X))*2-cos(-X)", true},
      {"sqrt(X)+ln(X)+X^0.5", true},  // domain errors at some values
      {"1/X+X'30+X~2", true},        // division by zero at 0, the minutes and the remainder
      {"abs(X)*1e300*1e300", true},  // an overflow at most values
      {"fac(X)+frac(X)+not(X)", true},
      {"X", false},                  // the value text as it came in: left to the text
      {"-(X)", true},                // 0-(X)
      {"X*1e5000", false},           // a number too big
      {"X+#hff+$a-#b101*#o17", true},  // based numbers
      {"X*50%-X/10%+2*(3+X)%+X*((X)%)+sin((X)%)", true},  // percent steps, a % that a function ignores
      {"2*(-(X)%)", true},           // a minus that starts the content keeps the %
      {"(X)%*2", false},             // a % behind the left operand fails at every value
      {"2*-((X)%)", false},          // a sign in front of a pair with a % in it: left to the text
      {"2*(X)%%", false},
      {"1/0+X", false},              // a step without the unknown that fails
      {"X&1", true},                 // a bit operator outside integer mode fails at every value
      {"Pi*X+Eul", true},
      {"X+1,5+2.5e-3+1e+2+.5", true},
      {"1.2.3*X", true},             // the last of several points counts
      // a computed value with % behind it, in a pair with a sign in front: the sign drops the %
      {"X*-((1+2)%)", true},
      {"X+-((1+2)%)%", true},
      {"X+((1+2)%)", true},
      {"(1e4000^-X)^(#hff)%/-2147483648", false},  // a % behind a number's text that ends in a letter
      {"cos(--(((1.5/1e300))%)+(-1e3))+X", true},  // the sign drops the % of a value resolved once
  };
  for (const PreparedCase& c : cases) EXPECT_EQ(expectSameAsWhole(c.formula, kValues), c.steps) << c.formula;
}

TEST_F(PreparedFormulaTest, OtherModes) {
  for (const char* formula : {"sin(X)*2+X/3", "X+0*1", "1/X", "tan(X*90)", "not(X)&$ff|(X<2)-(X>1)\\3+X~7"}) {
    engine.language = German;
    EXPECT_TRUE(expectSameAsWhole(formula, kValues)) << formula;
    engine.angleMode = Radians;
    EXPECT_TRUE(expectSameAsWhole(formula, kValues)) << formula;
    integerMode(2, true);
    EXPECT_TRUE(expectSameAsWhole(formula, kValues)) << formula;
    integerMode(1, false);
    EXPECT_TRUE(expectSameAsWhole(formula, kValues)) << formula;
    integerMode(0, true);
    resetEngine();
  }
}

// In integer mode a content without an operator gets "+0", and so does a formula without one,
// where the value's sign would decide it: then the whole formula is left to the text.
TEST_F(PreparedFormulaTest, IntegerModeAddsAStepWhereNoOperatorIs) {
  integerMode(1, true);
  EXPECT_TRUE(expectSameAsWhole("(X)*1+(-X)+sin(X)+(int(X))", kValues));
  EXPECT_TRUE(expectSameAsWhole("(X*300)*2", kValues));  // steps that wrap around
  EXPECT_FALSE(expectSameAsWhole("int(X)", kValues));
  EXPECT_FALSE(expectSameAsWhole("((X))", kValues));
}

// A field that holds the unknown in a long chain, used several times: the whole chain depends on
// the value and is still prepared once.
TEST_F(PreparedFormulaTest, LongChainsThatHoldTheUnknown) {
  std::string field = "(X";
  while (field.size() < 3000) field += "+0*1";
  field += ")";
  std::string formula = "int" + field + "+2";
  for (int i = 0; i < 4; ++i) formula += "+" + field + "*0";
  EXPECT_TRUE(expectSameAsWhole(formula, kValues));
}
