// The headless window menu: the entries the program appended, and the choices a test scripted.
#include <algorithm>

#include "platform/headless/headless_state.h"

namespace headless {

namespace {

const MenuEntry kOwnEntries[] = {{MenuRestore, "Restore"}, {MenuMinimize, "Minimize"}, {MenuClose, "Close"}};

}  // namespace

}  // namespace headless

using namespace headless;

void appendMenuEntry(Window window, const MenuEntry& entry) {
  if (DialogWindow* dialog = findWindow(window)) dialog->menu.push_back(entry);
}

void removeMenuEntry(Window window, int command) {
  DialogWindow* dialog = findWindow(window);
  if (!dialog || command == 0) return;
  std::erase_if(dialog->menu, [command](const MenuEntry& e) { return e.command == command; });
}

// A frame in memory has no maximize to take away.
void removeMaximize(Window window) { (void)window; }

// Nothing in memory speaks a language of its own.
void setToolkitLanguage(bool german) { (void)german; }

std::vector<MenuEntry> driverMenuEntries(Window window) {
  const DialogWindow* dialog = findWindow(window);
  if (!dialog || dialog->menu.empty()) return {};
  std::vector<MenuEntry> entries(std::begin(kOwnEntries), std::end(kOwnEntries));
  entries.insert(entries.end(), dialog->menu.begin(), dialog->menu.end());
  return entries;
}

void driverScriptMenuChoice(int command) { state().menuChoices.push_back(command); }

void driverOpenMenu(Window window, int id) {
  const DialogWindow* dialog = findWindow(window);
  if (!dialog || dialog->life != Life::Open || !dialog->shown || dialog->menu.empty()) return;
  if (id != 0 && !findControl(window, id)) return;
  int choice = 0;
  if (!state().menuChoices.empty()) {
    choice = state().menuChoices.front();
    state().menuChoices.pop_front();
  }
  switch (choice) {
    case 0: return;
    case MenuRestore: driverRestore(window); return;
    case MenuMinimize: minimizeWindow(window); return;
    case MenuClose: driverClose(window); return;
    default:
      for (const MenuEntry& e : dialog->menu)
        if (e.command == choice) {
          send(window, makeMessage(MsgCommand, choice));
          return;
        }
  }
}
