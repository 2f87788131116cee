#include "scenario.h"

#include "frame/startup.h"
#include "window/main_window_state.h"

namespace {
std::function<void(Window)>* currentScript = nullptr;
}  // namespace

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
  for (std::string& a : storage) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int code = runNumora(static_cast<int>(storage.size()), argv.data());
  currentScript = nullptr;
  return code;
}
