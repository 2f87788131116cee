// The data folder of the menu start, and the choice between X and Wayland.
#include "frame/session.h"

#include "files/places.h"

#include <filesystem>
#include <system_error>

namespace {

bool startsWith(const char* text, const char* prefix) {
  // With start position 0, rfind can match at the front only, so "wayland-egl" passes for
  // "wayland" and "xcb;wayland" does not.
  return text && std::string(text).rfind(prefix, 0) == 0;
}

}  // namespace

bool enterUserDataFolder(const char* xdgDataHome, const char* home, std::string& folder, std::string& reason) {
  folder = userDataFolder(xdgDataHome, home);
  if (folder.empty()) {
    reason = "neither XDG_DATA_HOME nor HOME names a folder";
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A path that exists but is no folder can fail here without an error code; the reason then ends
  // after the folder's name.
  if (error || !std::filesystem::is_directory(folder, error)) {
    reason = "cannot make " + folder + (error ? ": " + error.message() : std::string());
    return false;
  }
  // This moves the whole process, so relative file names resolve in the folder from here on.
  std::filesystem::current_path(folder, error);
  if (error) {
    reason = "cannot work in " + folder + ": " + error.message();
    return false;
  }
  return true;
}

DisplayChoice chooseDisplay(const char* qpaPlatform, bool platformArgument, const char* display,
                            const char* waylandDisplay) {
  DisplayChoice choice;
  // An empty QT_QPA_PLATFORM counts as unset. A -platform argument outranks the variable, so the
  // variable's value then gives no warning.
  const bool named = platformArgument || (qpaPlatform && *qpaPlatform);
  if (named) {
    choice.waylandOnly = !platformArgument && startsWith(qpaPlatform, "wayland");
    return choice;
  }
  if (display && *display) {
    choice.chooseXcb = true;
  } else if (waylandDisplay && *waylandDisplay) {
    choice.waylandOnly = true;
  }
  return choice;
}
