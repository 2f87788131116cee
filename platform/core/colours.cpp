// Own and taken-over colours, kept alike for both backends; the backend shows them.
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

}  // namespace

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
  Dialog* dialog = findDialog(window);
  if (!dialog || (id != 0 && !controlOf(window, id))) return;
  slot(dialog->colours[id], kind) = rgb;
  backendApplyColours(window, id);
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

void driverScriptColourChoice(int rgb) {
  noteDriverUse();
  recorded().colourChoices.push_back(rgb);
}
