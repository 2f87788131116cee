// The contract tests start the window system before any test runs: a toolkit backend needs its
// application object first. Listing the tests needs no window system.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/window_system.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  std::string reason;
  if (!startWindowSystem(argc, argv, reason)) {
    std::fprintf(stderr, "no window system: %s\n", reason.c_str());
    return 1;
  }
  int failed = RUN_ALL_TESTS();
  endWindowSystem();
  return failed;
}
