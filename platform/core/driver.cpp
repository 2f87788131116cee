// The driver's actions that are the same on every backend. A user reaches only what is on the
// screen: a shown control of an open, shown, not minimized window; actions on anything else do
// nothing, so a scenario that clicks a hidden control fails as it would before a person.
#include <string>

#include "platform/core/backend.h"

namespace platformcore {

namespace {

const ControlTemplate* reachable(Window window, int id) {
  noteDriverUse();
  if (!isOpen(window) || !isVisible(window, 0) || !isVisible(window, id)) return nullptr;
  return controlOf(window, id);
}

// A click or a key press activates its window and gives the control the focus first, unless it is
// made not to take it (push buttons never take it).
const ControlTemplate* reachAndFocus(Window window, int id) {
  const ControlTemplate* control = reachable(window, id);
  if (!control) return nullptr;
  if ((control->style & StyleNoFocus) == 0 && control->kind != ControlKind::PushButton)
    setFocus(window, id);
  else
    activate(window);
  return reachable(window, id);
}

}  // namespace

}  // namespace platformcore

using namespace platformcore;

Window driverFindWindow(int templateId) {
  noteDriverUse();
  for (auto it = dialogs().rbegin(); it != dialogs().rend(); ++it)
    if (it->second.templateId == templateId && it->second.life == Life::Open) return it->first;
  return kNoWindow;
}

void driverSetScript(void (*script)(void* context), void* context) {
  noteDriverUse();
  recorded().script = script;
  recorded().scriptContext = context;
}

void driverClick(Window window, int id) {
  const ControlTemplate* control = reachable(window, id);
  if (!control || control->kind == ControlKind::StaticText || control->kind == ControlKind::GroupBox ||
      control->kind == ControlKind::FrameRectangle)
    return;
  control = reachAndFocus(window, id);
  if (control && (control->kind == ControlKind::PushButton || control->kind == ControlKind::CheckBox ||
                  control->kind == ControlKind::RadioButton))
    backendClick(window, id);
}

void driverType(Window window, int id, const std::string& text) {
  if (!reachAndFocus(window, id)) return;
  for (char character : text) {
    if (!reachable(window, id)) return;
    typeCharacter(window, id, character);
  }
}

void driverKey(Window window, int id, Key key) {
  if (reachAndFocus(window, id)) sendKey(window, id, key);
}

void driverPaste(Window window, int id) {
  const ControlTemplate* control = reachable(window, id);
  if (control && isEntry(control->kind) && reachAndFocus(window, id)) pasteIntoField(window, id);
}

void driverChooseListEntry(Window window, int id, int index) {
  const ControlTemplate* control = reachable(window, id);
  if (control && isList(control->kind) && reachAndFocus(window, id)) listSelectItem(window, id, index);
}

void driverSetSpin(Window window, int id, int value) {
  const ControlTemplate* control = reachable(window, id);
  if (control && control->kind == ControlKind::SpinButton && reachAndFocus(window, id))
    setSpinValue(window, id, value);
}

void driverMinimize(Window window) {
  noteDriverUse();
  minimizeWindow(window);
}

void driverRestore(Window window) {
  noteDriverUse();
  if (changeMinimized(window, false)) backendShowMinimized(window, false);
}
