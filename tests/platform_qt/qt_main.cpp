// The Qt backend's tests start the window system once. Called with a probe instead, the program
// runs that one step in a fresh process and prints what it got: --probe-no-display starts the
// window system without any display, --probe-profile writes and reads the user's own profile.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/profile.h"
#include "platform/window_system.h"
#include "window_system_tests.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--probe-no-display") == 0) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
    std::string reason;
    const int started = startWindowSystem(argc, argv, reason);
    std::printf("%d %s\n", started, reason.c_str());
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--probe-profile") == 0) {
    std::string bytes;
    const bool written = writeProfileData("Ostrin_3", "settings", std::string("\0\x01", 2));
    const bool read = readProfileData("Ostrin_3", "settings", bytes) && bytes == std::string("\0\x01", 2);
    std::printf("%s %s\n", written ? "written" : "unwritten", read ? "read" : "unread");
    return 0;
  }
  return runTestsWithWindowSystem(argc, argv);
}
