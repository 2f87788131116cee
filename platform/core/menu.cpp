// The window menu, as every backend keeps it: the entries the program appended, the window's own
// entries before them, a choice carried out, and the choices a test scripted for the next menus.
#include <algorithm>

#include "platform/core/backend.h"

namespace platformcore {

bool hasWindowMenu(Window window) {
  const Dialog* dialog = findDialog(window);
  return dialog && !dialog->menu.empty();
}

std::vector<MenuEntry> windowMenu(Window window) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || dialog->menu.empty()) return {};
  std::vector<MenuEntry> entries = backendOwnMenuEntries();
  entries.insert(entries.end(), dialog->menu.begin(), dialog->menu.end());
  return entries;
}

void chooseMenuEntry(Window window, int command) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || command == 0) return;
  switch (command) {
    case MenuRestore:
      if (changeMinimized(window, false)) backendShowMinimized(window, false);
      return;
    case MenuMinimize: minimizeWindow(window); return;
    case MenuClose: closeAsUser(window); return;
    default:
      if (std::any_of(dialog->menu.begin(), dialog->menu.end(), [command](const MenuEntry& e) { return e.command == command; }))
        send(window, makeMessage(MsgCommand, command));
  }
}

int scriptedMenuChoice() {
  std::deque<int>& choices = recorded().menuChoices;
  if (choices.empty()) return 0;
  const int choice = choices.front();
  choices.pop_front();
  return choice;
}

}  // namespace platformcore

using namespace platformcore;

void appendMenuEntry(Window window, const MenuEntry& entry) {
  if (Dialog* dialog = findDialog(window)) dialog->menu.push_back(entry);
}

void removeMenuEntry(Window window, int command) {
  Dialog* dialog = findDialog(window);
  if (!dialog || command == 0) return;
  std::erase_if(dialog->menu, [command](const MenuEntry& e) { return e.command == command; });
}

std::vector<MenuEntry> driverMenuEntries(Window window) {
  noteDriverUse();
  return windowMenu(window);
}

void driverScriptMenuChoice(int command) {
  noteDriverUse();
  recorded().menuChoices.push_back(command);
}

// Nobody sits before the screen: the menu takes the scripted choice at once.
void driverOpenMenu(Window window, int id) {
  noteDriverUse();
  if (!isOpen(window) || !isVisible(window, 0) || (id != 0 && !isVisible(window, id))) return;
  if (hasWindowMenu(window)) chooseMenuEntry(window, scriptedMenuChoice());
}
