// Which Qt platform the program asks for, from the environment it starts in.
#include <gtest/gtest.h>

#include "frame/session.h"

// Runs chooseDisplay over a table of startup environments and checks whether it picks xcb and
// whether it flags the run as Wayland only. A null pointer stands for a variable that is not set.
TEST(DisplayChoice, XWhereverItIsReachableAndTheUsersChoiceStays) {
  struct Case {
    const char* what;
    const char* qpa;
    bool platformArgument;
    const char* display;
    const char* wayland;
    bool xcb, warn;
  };
  // A named platform beats DISPLAY: with "wayland" chosen, ":0" no longer gives xcb and the flag
  // is raised, while "offscreen" or a -platform argument gives neither, though WAYLAND_DISPLAY is
  // set.
  const Case cases[] = {
      {"X session", nullptr, false, ":0", nullptr, true, false},
      {"Wayland session with XWayland", nullptr, false, ":0", "wayland-0", true, false},
      {"Wayland only", nullptr, false, nullptr, "wayland-0", false, true},
      {"empty DISPLAY is none", "", false, "", "wayland-0", false, true},
      {"user chose wayland", "wayland", false, ":0", "wayland-0", false, true},
      {"user chose offscreen", "offscreen", false, nullptr, "wayland-0", false, false},
      {"user chose -platform", nullptr, true, ":0", "wayland-0", false, false},
      {"no display at all", nullptr, false, nullptr, nullptr, false, false},
  };
  for (const Case& c : cases) {
    const DisplayChoice choice = chooseDisplay(c.qpa, c.platformArgument, c.display, c.wayland);
    EXPECT_EQ(choice.chooseXcb, c.xcb) << c.what;
    EXPECT_EQ(choice.waylandOnly, c.warn) << c.what;
  }
}
