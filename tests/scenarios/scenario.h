// Scenario tests: the calculator started as a program, with a command line, and a script that
// acts as the user while its main window runs. The same scenarios run on the headless backend
// and on the Qt backend.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "numora_version.h"
#include "platform/driver.h"
#include "platform/window_system.h"

// The program's name and version, as its title and its texts begin.
inline const std::string kNumoraTitle = std::string("Numora ") + kNumoraVersion;

// Each scenario runs in a folder of its own, which is also its configuration and state folder:
// the history file and the profile of one test never meet another's.
class Scenario : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts numora with `arguments`; `script` runs while the main window is open, then the window
  // is closed as the user would. Returns the exit code.
  int run(const std::vector<std::string>& arguments, std::function<void(Window)> script);

  static std::string text(Window w, int id) { return windowText(w, id); }

  std::string folder;

 private:
  std::string previousFolder;
};
