// Headless dialogs: windows made from their templates, the modal loop (the driver script stands in
// for the user), modeless windows, dismissal and destruction, and the frame's minimize state.
#include <utility>

#include "platform/headless/headless_state.h"

namespace headless {

namespace {

WindowRect toPixels(int x, int y, int cx, int cy) {
  return {x * kPixelsPerUnitX, y * kPixelsPerUnitY, cx * kPixelsPerUnitX, cy * kPixelsPerUnitY};
}

Control controlFrom(const ControlTemplate& from) {
  Control control;
  control.id = from.id;
  control.kind = from.kind;
  control.style = from.style;
  control.text = from.text ? from.text : "";
  control.cursor = control.anchor = static_cast<int>(control.text.size());
  if (from.kind == ControlKind::EntryField) control.limit = kEntryFieldLimit;
  control.shown = (from.style & StyleHidden) == 0;
  control.rect = toPixels(from.x, from.y, from.cx, from.cy);
  return control;
}

Window createWindow(int templateId, DialogProcedure procedure, Window owner, bool modal) {
  const DialogTemplate* from = findDialogTemplate(templateId);
  if (!from) return kNoWindow;
  DialogWindow dialog;
  dialog.templateId = templateId;
  dialog.procedure = procedure;
  dialog.owner = owner;
  dialog.modal = modal;
  dialog.title = from->title ? from->title : "";
  dialog.rect = toPixels(from->x, from->y, from->cx, from->cy);
  // an owned window's template place counts from its owner's lower left corner
  if (const DialogWindow* ownerDialog = findWindow(owner)) {
    dialog.rect.x += ownerDialog->rect.x;
    dialog.rect.y += ownerDialog->rect.y;
  }
  for (int i = 0; i < from->controlCount; ++i) dialog.controls.push_back(controlFrom(from->controls[i]));
  Window window = newHandle();
  state().windows.emplace(window, std::move(dialog));
  return window;
}

// Shows the frame once it is initialised. Unless the initialisation gave a control the focus, the
// first tab stop gets it, as in any dialog.
void showAfterInit(Window window, bool shown) {
  DialogWindow* dialog = findWindow(window);
  if (!dialog) return;
  dialog->shown = shown;
  // a window owned by another (a tool window) leaves the keyboard with its owner
  if (shown && (dialog->modal || dialog->owner == kNoWindow)) activate(window);
  if (dialog->focus != 0) return;
  for (const Control& control : dialog->controls) {
    if ((control.style & StyleTabStop) && control.shown) {
      giveFocus(window, control.id);
      return;
    }
  }
}

void runScriptOnce() {
  State& s = state();
  if (!s.script) return;
  void (*script)(void*) = s.script;
  void* context = s.scriptContext;
  s.script = nullptr;
  s.scriptContext = nullptr;
  script(context);
}

}  // namespace

int destroyWindow(Window window) {
  DialogWindow* dialog = findWindow(window);
  if (!dialog) return 0;
  if (dialog->life == Life::Destroying) return dialog->result;
  dialog->life = Life::Destroying;
  dialog->shown = false;
  send(window, makeMessage(MsgDestroy));
  // Owned windows go with their owner, newest first.
  for (;;) {
    Window owned = kNoWindow;
    for (const auto& [handle, other] : state().windows)
      if (other.owner == window && other.life != Life::Destroying) owned = handle;
    if (owned == kNoWindow) break;
    destroyWindow(owned);
  }
  dialog = findWindow(window);
  if (!dialog) return 0;
  int result = dialog->result;
  const Window owner = dialog->owner;
  state().windows.erase(window);
  // The window system hands the keyboard to the owner of a window that goes.
  if (state().active == window) {
    state().active = kNoWindow;
    activate(owner);
  }
  return result;
}

void closeByDefault(Window window) { dismissDialog(window, 0); }

}  // namespace headless

using namespace headless;

int startWindowSystem(int& argc, char** argv, std::string& reason) {
  (void)argc;
  (void)argv;
  reason.clear();
  return 1;
}

// The program's windows end with it; what reached the user (message boxes, the clipboard, beeps)
// stays on record until the driver is reset, so a test can look at it after the program ended.
void endWindowSystem() {
  state().windows.clear();
  state().script = nullptr;
  state().scriptContext = nullptr;
  state().waitPointer = false;
}

// The modal loop: the driver script is everything the user does; when it has run, a dialog still
// open is closed as by the user. A procedure that keeps it open even then is dismissed with 0,
// since nobody is left to close it.
int runDialog(int templateId, DialogProcedure procedure) {
  Window window = createWindow(templateId, procedure, kNoWindow, true);
  if (window == kNoWindow) return -1;
  send(window, makeMessage(MsgInitDialog));
  if (isOpen(window)) {
    showAfterInit(window, true);
    if (isOpen(window)) runScriptOnce();
  }
  if (isOpen(window) && send(window, makeMessage(MsgClose)) == 0) closeByDefault(window);
  if (isOpen(window)) dismissDialog(window, 0);
  return destroyWindow(window);
}

Window loadDialog(int templateId, DialogProcedure procedure, Window owner) {
  Window window = createWindow(templateId, procedure, owner, false);
  if (window == kNoWindow) return kNoWindow;
  send(window, makeMessage(MsgInitDialog));
  if (!isOpen(window)) return kNoWindow;
  showAfterInit(window, (findDialogTemplate(templateId)->frame & FrameVisible) != 0);
  return isOpen(window) ? window : kNoWindow;
}

// A modal dialog ends here and is destroyed when its loop regains control, as a real modal loop
// does; a modeless one is destroyed at once. During MsgDestroy only the result changes.
void dismissDialog(Window window, int result) {
  DialogWindow* dialog = findWindow(window);
  if (!dialog) return;
  dialog->result = result;
  if (dialog->life == Life::Destroying) return;
  if (!dialog->modal) {
    destroyWindow(window);
    return;
  }
  dialog->life = Life::Dismissed;
  dialog->shown = false;
  if (state().active == window) state().active = kNoWindow;
}

int sendUserMessage(Window window, int message, long param) {
  return send(window, makeMessage(MsgUser, message, 0, param));
}

void minimizeWindow(Window window) {
  const DialogWindow* dialog = findWindow(window);
  if (!dialog || dialog->minimized) return;
  send(window, makeMessage(MsgMinMax, 0, 0, 1));
  if (DialogWindow* still = findWindow(window)) still->minimized = true;
}

// There is no window order to change in memory.
void bringToTop(Window window) { (void)window; }

void keepOnTop(Window window, bool onTop) {
  if (DialogWindow* dialog = findWindow(window)) dialog->onTop = onTop;
}

void setSizeLimits(Window window, const SizeLimits& limits) {
  if (DialogWindow* dialog = findWindow(window)) dialog->sizeLimits = limits;
}

Window driverActiveWindow() { return state().active; }

bool driverKeptOnTop(Window window) {
  const DialogWindow* dialog = findWindow(window);
  return dialog && dialog->onTop;
}

SizeLimits driverSizeLimits(Window window) {
  const DialogWindow* dialog = findWindow(window);
  return dialog ? dialog->sizeLimits : SizeLimits{};
}

Window driverFindWindow(int templateId) {
  const auto& windows = state().windows;
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (it->second.templateId == templateId && it->second.life == Life::Open) return it->first;
  return kNoWindow;
}

void driverSetScript(void (*script)(void* context), void* context) {
  state().script = script;
  state().scriptContext = context;
}

void driverReset() { resetState(); }
