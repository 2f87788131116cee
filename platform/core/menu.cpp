// The window menu, as every backend keeps it: the entries the program appended, the window's own
// entries before them, a choice carried out, and the choices a test scripted for the next menus.
#include <algorithm>

#include "platform/core/backend.h"

namespace platformcore {

namespace {

ColourMenuTexts colourTexts;  // the program's words for the colour entries

// Both conditions must hold: the window's template asks for the colour menu, and the program has
// supplied a foreground text. Until setColourMenuTexts has run with one, no window offers colour
// entries.
bool recolourable(const Dialog& dialog) {
  const DialogTemplate* from = findDialogTemplate(dialog.templateId);
  return from && (from->frame & FrameColourMenu) && !colourTexts.foreground.empty();
}

// The colour chooser: the scripted answer while the driver is in use, else the toolkit's.
bool chooseColour(Window window, int initial, int& chosen) {
  if (!recorded().driverInUse) return backendChooseColour(window, initial, chosen);
  std::deque<int>& choices = recorded().colourChoices;
  // An empty queue answers like a cancelled chooser, and so does a scripted kNoColour, which is
  // still used up. With 5 and kNoColour queued, the first call returns true with 5, the second
  // false.
  chosen = choices.empty() ? kNoColour : choices.front();
  if (!choices.empty()) choices.pop_front();
  return chosen != kNoColour;
}

void recolour(Window window, int id, ColourKind kind) {
  int chosen = kNoColour;
  // A cancelled choice returns here, so neither the colour nor the recoloured mark changes.
  if (!chooseColour(window, shownColour(window, id, kind), chosen)) return;
  setOwnColour(window, id, kind, chosen);
  recorded().recoloured = true;
}

void dropOwnColours(Window window, int id) {
  // Border is cleared too, although the menu has no entry that sets it.
  for (ColourKind kind : {ColourKind::Foreground, ColourKind::Background, ColourKind::Border})
    setOwnColour(window, id, kind, kNoColour);
  recorded().recoloured = true;
}

}  // namespace

// The backend's own entries don't count here: with nothing appended and no colour entries,
// windowMenu returns an empty list.
bool hasWindowMenu(Window window) {
  const Dialog* dialog = findDialog(window);
  return dialog && (!dialog->menu.empty() || recolourable(*dialog));
}

std::vector<MenuEntry> windowMenu(Window window) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || !hasWindowMenu(window)) return {};
  std::vector<MenuEntry> entries = backendOwnMenuEntries();
  if (recolourable(*dialog)) {
    entries.push_back(MenuEntry{});
    entries.push_back({MenuForeground, colourTexts.foreground});
    entries.push_back({MenuBackground, colourTexts.background});
    entries.push_back({MenuInheritedColours, colourTexts.inherited});
  }
  entries.insert(entries.end(), dialog->menu.begin(), dialog->menu.end());
  return entries;
}

void chooseMenuEntry(Window window, int id, int command) {
  const Dialog* dialog = findDialog(window);
  // 0 is what scriptedMenuChoice returns when nothing is queued, so it must do nothing.
  if (!dialog || command == 0) return;
  switch (command) {
    case MenuRestore:
      if (changeMinimized(window, false)) backendShowMinimized(window, false);
      return;
    case MenuMinimize: minimizeWindow(window); return;
    case MenuClose: closeAsUser(window); return;
    case MenuForeground: recolour(window, id, ColourKind::Foreground); return;
    case MenuBackground: recolour(window, id, ColourKind::Background); return;
    case MenuInheritedColours: dropOwnColours(window, id); return;
    default:
      // The cases above win over an appended entry with the same command, which is then never
      // sent. Other commands are sent only while the menu holds them: with 7 and 9 appended, a
      // scripted 8 is ignored.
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

void setColourMenuTexts(const ColourMenuTexts& texts) { colourTexts = texts; }

void appendMenuEntry(Window window, const MenuEntry& entry) {
  if (Dialog* dialog = findDialog(window)) dialog->menu.push_back(entry);
}

void removeMenuEntry(Window window, int command) {
  Dialog* dialog = findDialog(window);
  if (!dialog || command == 0) return;
  // Every entry with this command goes, since appendMenuEntry accepts duplicates. Entries with
  // command 0 can't be removed this way.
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
  // The script is read only once a menu is sure to open; a hidden control or a window without a
  // menu leaves the choice queued for the next one.
  if (hasWindowMenu(window)) chooseMenuEntry(window, id, scriptedMenuChoice());
}

void setToolkitLanguage(bool inGerman) { backendSetToolkitLanguage(inGerman); }
