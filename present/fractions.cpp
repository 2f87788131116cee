// The two fraction formats and the search for the fraction with the smallest denominator
// that the precision cannot tell from the value.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/hooks.h"
#include "present/output_formats.h"

namespace {

// 10^precision, the search's largest denominator and the inverse of its tolerance; exact in
// double up to 10^16.
const double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                               1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
static_assert(std::size(kPowersOfTen) == kMaxPrecision + 1);

constexpr long long kLastDenominator = 200002;  // 200,001 denominators from 2 on

bool fractionText(std::string& text, ExtReal value, bool plain) {
  if (!(magnitudeAsDouble(value) <= 4294967296.0)) return failWith(NumberTooBig);
  Fraction q = findFraction(value);
  if (!q.found) return failWith(FractionNotFound);
  // 64-bit parts: a whole part up to 2^32 times a denominator up to 200002 stays far inside.
  if (plain && q.numerator != 0) {
    q.numerator += q.whole * q.denominator;
    q.whole = 0;
  }
  if (q.whole == 0 && q.numerator != 0) text = printfText(" %lld/%lld", q.numerator, q.denominator);
  else if (q.numerator == 0) text = printfText(" %lld", q.whole);
  else text = printfText(" %lld %lld/%lld", q.whole, q.numerator, q.denominator);
  if (value < 0) text[0] = '-';
  return true;
}

}  // namespace

Fraction findFraction(ExtReal value) {
  Fraction result;
  const ExtReal a = std::fabs(value) + 1e-15L;
  if (!(a < 0x1p62L)) return result;  // also NaN; the formats never ask beyond 2^32
  ExtReal whole = 0;
  const ExtReal f = std::modf(a, &whole);
  const double inverseTolerance = kPowersOfTen[shownPrecision()];
  const long long last =
      std::min(kLastDenominator, static_cast<long long>(kPowersOfTen[shownPrecision()]));
  // This loop runs after every keystroke in the fraction formats, up to 200,001 times: no
  // library calls inside, and no conversion between the extended value and an integer. On x86
  // the floating-point unit has no move to the integer registers: each conversion is a store to
  // memory and a load back (with a switch of the rounding mode), and how fast that store and
  // load go depends on where the linker happens to place the loop; the same code once took 50
  // times as long in one program as in another. Here everything stays extended: 0 <= t <
  // 200002, so t + 2^63 is rounded to an integer exactly and 2^63 is subtracted exactly, and the
  // nearest integer above t steps back to t's integer part.
  constexpr ExtReal kIntegerShift = 0x1p63L;
  ExtReal denominator = 2;
  for (long long d = 2; d <= last; ++d, denominator += 1) {
    const ExtReal t = f * denominator;
    ExtReal r = (t + kIntegerShift) - kIntegerShift;
    if (r > t) r -= 1;                // the integer part of t
    if (t - r >= 0.5L) r += 1;        // round half up
    const double miss = static_cast<double>(t - r);
    if (std::fabs(miss) * inverseTolerance < 1.0) {
      result.found = true;
      result.whole = static_cast<long long>(whole);
      result.numerator = static_cast<long long>(r);
      result.denominator = d;
      return result;
    }
  }
  return result;
}

bool writeFraction(std::string& text, ExtReal value, int format) {
  if (hooks.setWaitPointer != nullptr) hooks.setWaitPointer(true);
  const bool written = fractionText(text, value, format == FractionPlain);
  if (hooks.setWaitPointer != nullptr) hooks.setWaitPointer(false);
  return written;
}
