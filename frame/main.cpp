// numora: the calculator.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/command_line.h"
#include "frame/session.h"
#include "frame/startup.h"

// Answers information requests first, then prepares the process for the window system and hands
// over to runNumora. A data-folder option is taken out of a copy of the argument vector, and a
// folder that cannot be entered only costs a message. The Qt platform is settled last, in the
// environment, because runNumora starts the window system, which comes too late for a change.
int main(int argc, char** argv) {
  // --help and --version answer before any window, also without a display.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  switch (infoRequest(arguments)) {
    case InfoRequest::Help:
      std::fputs(usageText().c_str(), stdout);
      return 0;
    case InfoRequest::Version:
      std::fputs(versionText().c_str(), stdout);
      return 0;
    case InfoRequest::None:
      break;
  }

  // The menu entry's start; the option is the program's own and leaves the arguments.
  std::vector<char*> kept(argv, argv + argc);
  kept.push_back(nullptr);
  // The closing null ends both loops. After an erase the next argument has moved to index i, so i
  // stays; repeated options are all removed.
  for (std::size_t i = 1; kept[i];) {
    if (std::strcmp(kept[i], kDataFolderOption) != 0) {
      ++i;
      continue;
    }
    kept.erase(kept.begin() + static_cast<long>(i));
    std::string folder, reason;
    if (!enterUserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), folder, reason))
      std::fprintf(stderr, "numora: %s; the history file stays in the current folder\n", reason.c_str());
  }

  bool platformArgument = false;
  for (std::size_t i = 1; kept[i]; ++i) platformArgument = platformArgument || std::strcmp(kept[i], "-platform") == 0;
  const DisplayChoice display = chooseDisplay(std::getenv("QT_QPA_PLATFORM"), platformArgument,
                                              std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  if (display.chooseXcb) setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (display.waylandOnly) std::fprintf(stderr, "%s\n", kWaylandWarning);

  // The count leaves out the closing null.
  return runNumora(static_cast<int>(kept.size() - 1), kept.data());
}
