// Own and taken-over colours, kept alike for both backends; the backend shows them.
#include <set>
#include <vector>

#include "platform/core/backend.h"

namespace platformcore {

namespace {

int& slot(OwnColours& colours, ColourKind kind) {
  switch (kind) {
    case ColourKind::Foreground: return colours.foreground;
    case ColourKind::Background: return colours.background;
    case ColourKind::Border: break;
  }
  return colours.border;
}

int ownOf(Window window, int id, ColourKind kind) {
  Dialog* dialog = findDialog(window);
  if (!dialog) return kNoColour;
  const auto found = dialog->colours.find(id);
  return found == dialog->colours.end() ? kNoColour : slot(found->second, kind);
}

// Sets an own colour without showing it; false when there is no such control.
bool storeOwnColour(Window window, int id, ColourKind kind, int rgb) {
  Dialog* dialog = findDialog(window);
  if (!dialog || (id != 0 && !controlOf(window, id))) return false;
  slot(dialog->colours[id], kind) = rgb;
  return true;
}

void showOneAnew(Window window, int id) {
  Dialog* dialog = findDialog(window);
  if (!dialog) return;
  ++dialog->colourShowings[id];
  backendShowColours(window, id);
}

}  // namespace

void showColoursAnew(Window window, int id) {
  const Dialog* dialog = findDialog(window);
  if (!dialog) return;
  showOneAnew(window, id);
  if (id != 0) return;
  // every control takes over what it has not of its own, and so do the windows it owns
  const DialogTemplate* from = findDialogTemplate(dialog->templateId);
  for (int i = 0; from && i < from->controlCount; ++i)
    if (controlExists(window, from->controls[i].id)) showOneAnew(window, from->controls[i].id);
  std::vector<Window> owned;
  for (const auto& [handle, other] : dialogs())
    if (other.owner == window) owned.push_back(handle);
  for (Window other : owned) showColoursAnew(other, 0);
}

void takeTemplateColours(Window window, const DialogTemplate& from) {
  Dialog* dialog = findDialog(window);
  if (!dialog) return;
  for (int i = 0; i < from.controlCount; ++i) {
    const ControlTemplate& c = from.controls[i];
    if (c.foreground != kNoColour || c.background != kNoColour)
      dialog->colours[c.id] = OwnColours{c.foreground, c.background, kNoColour};
  }
}

}  // namespace platformcore

using namespace platformcore;

void setOwnColour(Window window, int id, ColourKind kind, int rgb) {
  if (storeOwnColour(window, id, kind, rgb)) showColoursAnew(window, id);
}

void setOwnColours(Window window, const std::vector<OwnColour>& colours) {
  // all of them set first, then each control shown once: a scheme's colours cost one showing a
  // control, however often the scheme names it
  std::set<int> changed;
  for (const OwnColour& c : colours)
    if (storeOwnColour(window, c.id, c.kind, c.rgb)) changed.insert(c.id);
  if (changed.count(0) != 0) {
    showColoursAnew(window, 0);  // shows every control anew too
    return;
  }
  for (int id : changed) showColoursAnew(window, id);
}

int shownColour(Window window, int id, ColourKind kind) {
  if (id != 0 && !controlOf(window, id)) return kNoColour;
  if (const int own = ownOf(window, id, kind); own != kNoColour || kind == ColourKind::Border) return own;
  // the window's, then its owner's, and so on
  for (const Dialog* dialog = findDialog(window); dialog; dialog = findDialog(dialog->owner)) {
    if (const int taken = ownOf(window, 0, kind); taken != kNoColour) return taken;
    window = dialog->owner;
  }
  return kNoColour;
}

int driverColourShowings(Window window, int id) {
  noteDriverUse();
  const Dialog* dialog = findDialog(window);
  if (!dialog) return 0;
  const auto found = dialog->colourShowings.find(id);
  return found == dialog->colourShowings.end() ? 0 : found->second;
}

void driverScriptColourChoice(int rgb) {
  noteDriverUse();
  recorded().colourChoices.push_back(rgb);
}
