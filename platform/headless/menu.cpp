// The headless side of the window menu: its own entries' texts; nothing else speaks a language.
#include "platform/core/backend.h"
#include "platform/headless/headless_state.h"

namespace platformcore {

std::vector<MenuEntry> backendOwnMenuEntries() {
  return {{MenuRestore, "Restore"}, {MenuMinimize, "Minimize"}, {MenuClose, "Close"}};
}

// Nothing in memory speaks a language of its own, nor shows a colour.
void backendSetToolkitLanguage(bool german) { (void)german; }
void backendShowColours(Window window, int id) {
  (void)window;
  (void)id;
}

// Nobody chooses a colour in memory: only the driver's scripted answers do (core).
bool backendChooseColour(Window owner, int initial, int& chosen) {
  (void)owner;
  chosen = initial;
  return false;
}

}  // namespace platformcore

// A frame in memory has no maximize to take away.
void removeMaximize(Window window) { (void)window; }
