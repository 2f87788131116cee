// Dialogs on either backend: the table and the one path by which messages reach procedures, the
// modal loop and modeless dialogs, dismissal and destruction (the owned windows with their owner,
// the newest first), the focus and the active window.
#include <utility>
#include <vector>

#include "platform/core/backend.h"

namespace platformcore {

namespace {

Window lastHandle = kNoWindow;
int procedureDepth = 0;

// Window handles keep counting through every reset, so a handle from before never names a new
// window.
Window newHandle() { return ++lastHandle; }

Window createDialog(int templateId, DialogProcedure procedure, Window owner, bool modal) {
  const DialogTemplate* from = findDialogTemplate(templateId);
  if (!from) return kNoWindow;
  if (!findDialog(owner)) owner = kNoWindow;
  const Window window = newHandle();
  Dialog& dialog = dialogs()[window];
  dialog.templateId = templateId;
  dialog.procedure = procedure;
  dialog.owner = owner;
  dialog.modal = modal;
  takeTemplateColours(window, *from);
  Frame* frame = backendCreateFrame(window, *from, owner, modal);
  if (Dialog* made = findDialog(window)) made->frame = frame;
  showColoursAnew(window, 0);  // what it takes over from its owner
  return window;
}

// Shows the frame once it is initialised. A window owned by another (a tool window) leaves the
// keyboard with its owner, which keeps the typing. Unless the initialisation gave a control the
// focus, the first shown tab stop gets it, as in any dialog.
void showAfterInit(Window window, bool shown) {
  const Dialog* dialog = findDialog(window);
  if (!dialog) return;
  const bool toolWindow = !dialog->modal && dialog->owner != kNoWindow;
  if (shown) backendShowFrame(window, !toolWindow);
  dialog = findDialog(window);
  if (!dialog || dialog->focus != 0) return;
  const DialogTemplate& from = *findDialogTemplate(dialog->templateId);
  for (int i = 0; i < from.controlCount; ++i) {
    const ControlTemplate& control = from.controls[i];
    if ((control.style & StyleTabStop) && backendControlShown(window, control.id)) {
      focusControl(window, control.id);
      return;
    }
  }
}

// Destroys a window now: MsgDestroy, then the windows it owns, newest first, then its frame.
// Returns the result it was dismissed with.
int destroyDialog(Window window) {
  Dialog* dialog = findDialog(window);
  if (!dialog) return 0;
  if (dialog->life == Life::Destroying) return dialog->result;
  dialog->life = Life::Destroying;
  const bool hadKeyboard = backendIsActive(window);
  backendHideFrame(window);
  send(window, makeMessage(MsgDestroy));
  for (;;) {
    Window owned = kNoWindow;
    for (const auto& [handle, other] : dialogs())
      if (other.owner == window && other.life != Life::Destroying) owned = handle;
    if (owned == kNoWindow) break;
    destroyDialog(owned);
  }
  dialog = findDialog(window);
  if (!dialog) return 0;
  const int result = dialog->result;
  const Window owner = dialog->owner;
  Frame* frame = dialog->frame;
  dialogs().erase(window);
  backendDestroyFrame(frame);
  // The window system hands the keyboard to the owner of a window that goes.
  if (hadKeyboard) activate(owner);
  return result;
}

}  // namespace

std::map<Window, Dialog>& dialogs() {
  static std::map<Window, Dialog> all;
  return all;
}

Dialog* findDialog(Window window) {
  auto found = dialogs().find(window);
  return found == dialogs().end() ? nullptr : &found->second;
}

Frame* frameOf(Window window) {
  const Dialog* dialog = findDialog(window);
  return dialog ? dialog->frame : nullptr;
}

bool isOpen(Window window) {
  const Dialog* dialog = findDialog(window);
  return dialog && dialog->life == Life::Open;
}

const ControlTemplate* controlOf(Window window, int id) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || id == 0 || !controlExists(window, id)) return nullptr;
  return findControlTemplate(*findDialogTemplate(dialog->templateId), id);
}

int send(Window window, const Message& message) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->procedure) return 0;
  // Copied before the call: the procedure may destroy its own window.
  DialogProcedure procedure = dialog->procedure;
  ++procedureDepth;
  const int answer = procedure(window, message);
  --procedureDepth;
  return answer;
}

void notify(Window window, int id, int code) {
  if (controlExists(window, id)) send(window, makeMessage(MsgControl, id, code));
}

bool insideProcedure() { return procedureDepth > 0; }

bool isEntry(ControlKind kind) {
  return kind == ControlKind::EntryField || kind == ControlKind::MultiLineEntry;
}

bool isList(ControlKind kind) { return kind == ControlKind::ListBox || kind == ControlKind::DropDownList; }

bool hasMargin(ControlKind kind, unsigned style) {
  return kind == ControlKind::EntryField && (style & StyleMargin) != 0;
}

void clearRadioGroup(Window window, int id) {
  const Dialog* dialog = findDialog(window);
  if (!dialog) return;
  const DialogTemplate& from = *findDialogTemplate(dialog->templateId);
  for (int i = 0; i < from.controlCount; ++i) {
    const int other = from.controls[i].id;
    if (other != id && sameRadioGroup(from, id, other)) setChecked(window, other, false);
  }
}

void giveFocus(Window window, int id) {
  Dialog* dialog = findDialog(window);
  const ControlTemplate* control = controlOf(window, id);
  if (!dialog || !control || dialog->focus == id) return;
  dialog->focus = id;
  if (isEntry(control->kind) || control->kind == ControlKind::SpinButton) notify(window, id, NotifyFocus);
}

void focusControl(Window window, int id) {
  if (!controlOf(window, id)) return;
  backendFocusWidget(window, id);
  giveFocus(window, id);
}

void activate(Window window) {
  if (isOpen(window) && backendFrameShown(window) && !backendIsActive(window)) backendActivate(window);
}

bool changeMinimized(Window window, bool minimized) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || dialog->minimized == minimized) return false;
  send(window, makeMessage(MsgMinMax, 0, 0, minimized ? 1 : 0));
  Dialog* still = findDialog(window);
  if (!still) return false;
  still->minimized = minimized;
  return true;
}

void closeAsUser(Window window) {
  if (isOpen(window) && send(window, makeMessage(MsgClose)) == 0) dismissDialog(window, 0);
}

// A procedure that does not handle the cancel command lets the dialog close.
void pressEscape(Window window) {
  if (isOpen(window) && send(window, makeMessage(MsgCommand, kCancelCommand)) == 0) dismissDialog(window, 0);
}

void pasteIntoField(Window window, int id) {
  const ControlTemplate* control = controlOf(window, id);
  std::string text;
  if (!control || !isEntry(control->kind) || !readClipboard(text)) return;
  Message message = makeMessage(MsgControl, id, NotifyPaste);
  message.text = &text;
  send(window, message);
  if (controlOf(window, id)) backendInsertText(window, id, text);
}

void runScriptOnce(Window window) {
  Recorded& r = recorded();
  if (r.script) {
    void (*script)(void*) = r.script;
    void* context = r.scriptContext;
    r.script = nullptr;
    r.scriptContext = nullptr;
    script(context);
  } else if (!r.driverInUse && backendHasUser()) {
    return;  // the user runs it
  }
  closeAsUser(window);
  if (isOpen(window)) dismissDialog(window, 0);
}

void forgetAllDialogs() {
  std::vector<Frame*> frames;
  for (const auto& [handle, dialog] : dialogs()) frames.push_back(dialog.frame);
  dialogs().clear();
  for (Frame* frame : frames) backendDestroyFrame(frame);
}

}  // namespace platformcore

using namespace platformcore;

// The program's main loop.
int runDialog(int templateId, DialogProcedure procedure) {
  const Window window = createDialog(templateId, procedure, kNoWindow, true);
  if (window == kNoWindow) return -1;
  send(window, makeMessage(MsgInitDialog));
  if (isOpen(window)) showAfterInit(window, true);
  if (isOpen(window)) backendRunLoop(window);
  if (isOpen(window)) dismissDialog(window, 0);
  return destroyDialog(window);
}

Window loadDialog(int templateId, DialogProcedure procedure, Window owner) {
  const Window window = createDialog(templateId, procedure, owner, false);
  if (window == kNoWindow) return kNoWindow;
  send(window, makeMessage(MsgInitDialog));
  if (!isOpen(window)) return kNoWindow;
  showAfterInit(window, (findDialogTemplate(templateId)->frame & FrameVisible) != 0);
  return isOpen(window) ? window : kNoWindow;
}

// A modal dialog ends here and is destroyed when its loop regains control, as a real modal loop
// does; a modeless one is destroyed at once. During MsgDestroy only the result changes.
void dismissDialog(Window window, int result) {
  Dialog* dialog = findDialog(window);
  if (!dialog) return;
  dialog->result = result;
  if (dialog->life != Life::Open) return;
  if (!dialog->modal) {
    destroyDialog(window);
    return;
  }
  dialog->life = Life::Dismissed;
  backendHideFrame(window);
  backendExitLoop(window);
}

int sendUserMessage(Window window, int message, long param) {
  return send(window, makeMessage(MsgUser, message, 0, param));
}

// Each window remembers its own focus control, the one that has the focus whenever the window is
// active; giving a control of a shown window the focus makes that window the active one, so the
// keyboard goes where the program gave the focus. Id 0 takes the focus from every control.
void setFocus(Window window, int id) {
  Dialog* dialog = findDialog(window);
  if (!dialog) return;
  if (id == 0) {
    dialog->focus = 0;
    backendFocusWidget(window, 0);
    return;
  }
  focusControl(window, id);
  activate(window);
}

void setFocusWithin(Window window, int id) {
  if (!findDialog(window) || id == 0) return;
  if (!backendKeyboardElsewhere(window)) {
    setFocus(window, id);
    return;
  }
  focusControl(window, id);
}

bool controlExists(Window window, int id) {
  return id == 0 ? frameOf(window) != nullptr : frameOf(window) && backendHasControl(window, id);
}

// The focus leaves a control before it goes.
void destroyControl(Window window, int id) {
  Dialog* dialog = findDialog(window);
  if (!dialog || id == 0 || !controlExists(window, id)) return;
  if (dialog->focus == id) dialog->focus = 0;
  backendDestroyControl(window, id);
}

int focusedControl(Window window) {
  const Dialog* dialog = findDialog(window);
  return dialog ? dialog->focus : 0;
}

void minimizeWindow(Window window) {
  if (changeMinimized(window, true)) backendShowMinimized(window, true);
}
