/*
 * Plays a test's script against the calculator, started in the test's own process inside a fresh
 * temporary folder. The driver is reset first, then the working directory and the XDG variables
 * are pointed at that folder and the help files copied in. The script reaches the open main window
 * through a file-level pointer that holds only during one run, so runs cannot be nested.
 */
#include "scenario.h"

#include "frame/startup.h"
#include "window/main_window_state.h"

#include <unistd.h>

#include <filesystem>

namespace {
std::function<void(Window)>* currentScript = nullptr;
}  // namespace

void Scenario::SetUp() {
  driverReset();
  driverResetProfile();
  char made[] = "/tmp/numora-scenario-XXXXXX";
  ASSERT_NE(mkdtemp(made), nullptr);
  folder = made;
  previousFolder = std::filesystem::current_path().string();
  std::filesystem::current_path(folder);
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  setenv("XDG_STATE_HOME", folder.c_str(), 1);
  // the help files, where the program looks for them in the user's data folder
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  setenv("XDG_DATA_DIRS", (folder + "/system").c_str(), 1);
  std::filesystem::create_directory(folder + "/numora");
  for (const char* name : {"NUMRA_E.HLP", "NUMRA_G.HLP"})
    std::filesystem::copy_file(std::string(NUMORA_HELP_FOLDER) + "/" + name, folder + "/numora/" + name);
}

void Scenario::TearDown() {
  // The process leaves the folder before deleting it, and the error code keeps a failed removal
  // from throwing.
  std::filesystem::current_path(previousFolder);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

int Scenario::run(const std::vector<std::string>& arguments, std::function<void(Window)> script) {
  currentScript = &script;
  driverSetScript(
      [](void*) {
        const Window w = driverFindWindow(kMainDialog);
        ASSERT_NE(w, kNoWindow);
        (*currentScript)(w);
      },
      nullptr);
  std::vector<std::string> storage = {"numora"};
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of storage, which must not grow after this.
  for (std::string& a : storage) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int code = runNumora(static_cast<int>(storage.size()), argv.data());
  currentScript = nullptr;
  return code;
}
