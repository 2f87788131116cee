// The headless driver: what a user does, done in memory. A user reaches only what is on the
// screen: a shown control of an open, shown, not minimized window; actions on anything else do
// nothing, so a scenario that clicks a hidden control fails as it would before a person.
#include <string>

#include "platform/headless/headless_state.h"

namespace headless {

namespace {

const Control* reachable(Window window, int id) {
  const DialogWindow* dialog = findWindow(window);
  if (!dialog || dialog->life != Life::Open || !dialog->shown || dialog->minimized) return nullptr;
  const Control* control = findControl(window, id);
  return control && control->shown ? control : nullptr;
}

// A click or a key press activates its window and gives the control the focus first, unless it is
// made not to take it.
const Control* reachAndFocus(Window window, int id) {
  const Control* control = reachable(window, id);
  if (!control) return nullptr;
  activate(window);
  if ((control->style & StyleNoFocus) == 0) giveFocus(window, id);
  return reachable(window, id);
}

}  // namespace

}  // namespace headless

using namespace headless;

void driverClick(Window window, int id) {
  const Control* control = reachable(window, id);
  if (!control || control->kind == ControlKind::StaticText || control->kind == ControlKind::GroupBox ||
      control->kind == ControlKind::FrameRectangle)
    return;
  control = reachAndFocus(window, id);
  if (!control) return;
  if (control->kind == ControlKind::PushButton) {
    send(window, makeMessage(MsgCommand, id));
  } else if (control->kind == ControlKind::CheckBox) {
    Control* box = findControl(window, id);
    box->checked = !box->checked;
    notify(window, id, NotifyClicked);
  } else if (control->kind == ControlKind::RadioButton) {
    setChecked(window, id, true);
    notify(window, id, NotifyClicked);
  }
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

void driverTypeKeys(const std::string& text) {
  for (char character : text) {
    const Window window = state().active;
    const DialogWindow* dialog = findWindow(window);
    if (!dialog || !reachable(window, dialog->focus)) return;
    typeCharacter(window, dialog->focus, character);
  }
}

void driverPaste(Window window, int id) {
  const Control* control = reachable(window, id);
  if (!control || !isEntry(control->kind) || !reachAndFocus(window, id)) return;
  std::string text;
  if (!readClipboard(text)) return;
  Message message = makeMessage(MsgControl, id, NotifyPaste);
  message.text = &text;
  send(window, message);
  insertAtCursor(window, id, text);
}

void driverChooseListEntry(Window window, int id, int index) {
  const Control* control = reachable(window, id);
  if (control && isList(control->kind) && reachAndFocus(window, id)) listSelectItem(window, id, index);
}

void driverSetSpin(Window window, int id, int value) {
  const Control* control = reachable(window, id);
  if (control && control->kind == ControlKind::SpinButton && reachAndFocus(window, id))
    setSpinValue(window, id, value);
}

// A minimized frame is not moved or sized, so its procedure hears of no request.
WindowRect driverRequestRect(Window window, const WindowRect& rect) {
  const DialogWindow* dialog = findWindow(window);
  if (!dialog) return {};
  if (dialog->minimized) return dialog->rect;
  WindowRect request = rect;
  Message message = makeMessage(MsgAdjustWindow);
  message.rect = &request;
  send(window, message);
  if (DialogWindow* still = findWindow(window)) still->rect = request;
  return request;
}

void driverMinimize(Window window) { minimizeWindow(window); }

void driverRestore(Window window) {
  const DialogWindow* dialog = findWindow(window);
  if (!dialog || !dialog->minimized) return;
  send(window, makeMessage(MsgMinMax, 0, 0, 0));
  if (DialogWindow* still = findWindow(window)) still->minimized = false;
}

void driverClose(Window window) {
  if (isOpen(window) && send(window, makeMessage(MsgClose)) == 0) closeByDefault(window);
}

// The dialog's cancel command: a procedure that does not handle it lets the dialog close.
void driverPressEscape(Window window) {
  if (isOpen(window) && send(window, makeMessage(MsgCommand, kCancelCommand)) == 0) closeByDefault(window);
}
