// The fraction search and the two fraction formats around it.
#include <string>

#include "present_fixture.h"

namespace {

using Fractions = PresentTest;

// whole, numerator and denominator count just where found is true; the other rows fill them with
// zeros.
struct SearchCase {
  const char* name;
  ExtReal value;
  int precision;
  bool found;
  long long whole, numerator, denominator;
};
// Denominators start at 2 and results are not reduced: 3 comes back as 3 and 0/2, and 2.99999 as 2
// and 2/2 instead of being carried to 3. The sign is dropped, so -2.75 gives 2 and 3/4.
const SearchCase kSearchCases[] = {
    {"integer", 3, 4, true, 3, 0, 2},
    {"just below a whole number", 2.99999L, 4, true, 2, 2, 2},
    {"negative gives the magnitude", -2.75L, 4, true, 2, 3, 4},
    {"precision 1 tries 2 to 10", 1.0L / 11, 1, true, 0, 1, 10},
    {"precision 5 stops at 10^5", 1.0L / 150001, 5, false, 0, 0, 0},
    {"precision 6 reaches on", 1.0L / 150001, 6, true, 0, 1, 150001},
    {"last denominator tried", 1.0L / 200002, 6, true, 0, 1, 200002},
    {"one beyond the last", 1.0L / 200003, 6, false, 0, 0, 0},
    {"nothing at precision 16", 3.14159265358979323846L, 16, false, 0, 0, 0},
    {"whole part beyond 2^31", 3000000000.5L, 4, true, 3000000000LL, 1, 2},
    {"2^32", 4294967296.0L, 4, true, 4294967296LL, 0, 2},
};

TEST_F(Fractions, SearchFindsTheSmallestDenominatorWithinTheBounds) {
  for (const SearchCase& c : kSearchCases) {
    SCOPED_TRACE(c.name);
    // The precision goes in through the shared state, as findFraction takes the value alone.
    present.precision = c.precision;
    const Fraction q = findFraction(c.value);
    EXPECT_EQ(q.found, c.found);
    if (!c.found) continue;
    EXPECT_EQ(q.whole, c.whole);
    EXPECT_EQ(q.numerator, c.numerator);
    EXPECT_EQ(q.denominator, c.denominator);
  }
}

TEST_F(Fractions, ValuesNoTextCanHoldFindNothing) {
  present.precision = 4;
  // 1e30 lies far beyond the range of a long long, about 9.2e18, and a NaN has no whole part at
  // all.
  EXPECT_FALSE(findFraction(1e30L).found);
  EXPECT_FALSE(findFraction(__builtin_nanl("")).found);
}

// Positive results start with a blank where negative ones have the minus. The plain format joins
// the parts: 4294967295 * 4 + 3 = 17179869183 over 4. The whole part 4294967296 still shows alone
// but is refused with a fraction. The mixed format leaves out a zero whole part, as in "-3/4", and
// a zero fraction, as in "-3".
const FormatCase kLargeFractions[] = {
    {"3000000000.5", FractionMixed, 4, " 3000000000 1/2"},
    {"3000000000.5", FractionPlain, 4, " 6000000001/2"},
    {"m4294967295.75", FractionPlain, 4, "-17179869183/4"},
    {"4294967296", FractionPlain, 4, " 4294967296"},
    {"4294967296.25", FractionPlain, 4, "number too big"},
    {"m0.75", FractionMixed, 4, "-3/4"},
    {"m3", FractionMixed, 4, "-3"},
};

TEST_F(Fractions, FormatsShowLargeAndNegativeParts) {
  for (const FormatCase& c : kLargeFractions) {
    SCOPED_TRACE(std::string(c.value) + " in " + kOutputFormatNames[c.format]);
    EXPECT_EQ(show(c.value, c.format, c.precision), c.shown);
  }
}

}  // namespace
