// The main of test programs that need the window system: it is started once, before the tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/window_system.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  std::string reason;
  if (!startWindowSystem(argc, argv, reason)) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    return 1;
  }
  return RUN_ALL_TESTS();
}
