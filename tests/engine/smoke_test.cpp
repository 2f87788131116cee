/*
 * Evaluates one formula after resetEngine alone, without the shared fixture.
 */
#include <gtest/gtest.h>
#include "engine/engine_state.h"
#include "engine/formula.h"
TEST(Smoke, Evaluate) {
  resetEngine();
  std::string t = "2+3*4";
  EXPECT_EQ(evaluateFormula(t, 1), 1);
  EXPECT_EQ(t, "1.40000000000000000000e+01");
}
