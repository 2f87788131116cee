// The headless backend's memory and the one path by which messages reach dialog procedures.
#include "platform/headless/headless_state.h"

namespace headless {

namespace {
Window lastHandle = kNoWindow;
}  // namespace

State& state() {
  static State s;
  return s;
}

void resetState() { state() = State{}; }

Window newHandle() { return ++lastHandle; }

DialogWindow* findWindow(Window window) {
  auto found = state().windows.find(window);
  return found == state().windows.end() ? nullptr : &found->second;
}

Control* findControl(Window window, int id) {
  DialogWindow* dialog = findWindow(window);
  if (!dialog) return nullptr;
  for (Control& control : dialog->controls)
    if (control.id == id) return &control;
  return nullptr;
}

bool isOpen(Window window) {
  const DialogWindow* dialog = findWindow(window);
  return dialog && dialog->life == Life::Open;
}

int send(Window window, const Message& message) {
  const DialogWindow* dialog = findWindow(window);
  if (!dialog || !dialog->procedure) return 0;
  // Copied before the call: the procedure may destroy its own window.
  DialogProcedure procedure = dialog->procedure;
  return procedure(window, message);
}

void notify(Window window, int id, int code) { send(window, makeMessage(MsgControl, id, code)); }

bool isEntry(ControlKind kind) {
  return kind == ControlKind::EntryField || kind == ControlKind::MultiLineEntry;
}

bool isList(ControlKind kind) { return kind == ControlKind::ListBox || kind == ControlKind::DropDownList; }

void giveFocus(Window window, int id) {
  DialogWindow* dialog = findWindow(window);
  const Control* control = findControl(window, id);
  if (!dialog || !control || dialog->focus == id) return;
  dialog->focus = id;
  if (isEntry(control->kind)) notify(window, id, NotifyFocus);
}

void activate(Window window) {
  const DialogWindow* dialog = findWindow(window);
  if (dialog && dialog->life == Life::Open && dialog->shown) state().active = window;
}

}  // namespace headless
