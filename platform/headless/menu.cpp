// The headless side of the window menu: its own entries' texts; nothing else speaks a language.
#include "platform/core/backend.h"
#include "platform/headless/headless_state.h"

namespace platformcore {

std::vector<MenuEntry> backendOwnMenuEntries() {
  return {{MenuRestore, "Restore"}, {MenuMinimize, "Minimize"}, {MenuClose, "Close"}};
}

}  // namespace platformcore

// A frame in memory has no maximize to take away.
void removeMaximize(Window window) { (void)window; }

void setToolkitLanguage(bool german) { (void)german; }
