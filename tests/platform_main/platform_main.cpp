// The main of the test programs that need the window system: it is started once, before the
// tests, because a toolkit backend needs its application object first. Listing the tests needs
// no window system, and a test run never waits for a display: without one it runs offscreen.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/window_system.h"
#include "window_system_tests.h"

int runTestsWithWindowSystem(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // death tests run again in a new process of their own instead of a fork of this one
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string reason;
  if (!startWindowSystem(argc, argv, reason)) {
    std::fprintf(stderr, "no window system: %s\n", reason.c_str());
    return 1;
  }
  const int failed = RUN_ALL_TESTS();
  endWindowSystem();
  return failed;
}

#ifndef NUMORA_OWN_TEST_MAIN
int main(int argc, char** argv) { return runTestsWithWindowSystem(argc, argv); }
#endif
