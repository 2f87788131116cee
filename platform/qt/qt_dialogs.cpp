// Dialogs: the modal loop (the program's main loop, where a driver script stands in for the user),
// modeless dialogs owned by another, dismissal and destruction, user messages.
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

bool isOpen(Window window) {
  const Dialog* dialog = findDialog(window);
  return dialog && dialog->life == Life::Open;
}

// The innermost modal dialog whose loop runs: a new modal dialog stays above it.
QWidget* runningModalFrame() {
  for (auto it = dialogs().rbegin(); it != dialogs().rend(); ++it)
    if (it->second.modal && it->second.loop && it->second.life == Life::Open) return it->second.frame;
  return nullptr;
}

Window createDialog(int templateId, DialogProcedure procedure, Window owner, bool modal) {
  const DialogTemplate* from = findDialogTemplate(templateId);
  if (!from) return kNoWindow;
  QWidget* parent = nullptr;
  if (const Dialog* ownerDialog = findDialog(owner)) parent = ownerDialog->frame;
  const bool owned = parent != nullptr;
  if (!parent && modal) parent = runningModalFrame();
  const Window window = newHandle();
  Dialog& dialog = dialogs()[window];
  dialog.templateId = templateId;
  dialog.procedure = procedure;
  dialog.owner = owned ? owner : kNoWindow;
  dialog.modal = modal;
  buildDialog(window, dialog, *from, parent, owned);
  if (modal) dialog.frame->setWindowModality(Qt::ApplicationModal);
  return window;
}

// As a dialog that is shown: unless its initialisation chose a control, the first shown tab stop
// gets the focus. A window owned by another (a tool window) is shown without taking the keyboard
// from its owner, which keeps the typing; the window manager must not hand it the keyboard
// either, or it would do so after the owner took it back.
void showAfterInit(Window window, bool shown) {
  Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame) return;
  const bool toolWindow = !dialog->modal && dialog->owner != kNoWindow;
  if (shown) {
    dialog->frame->setAttribute(Qt::WA_ShowWithoutActivating, toolWindow);
    dialog->frame->show();
    if (!toolWindow) dialog->frame->activateWindow();
  }
  dialog = findDialog(window);
  if (!dialog || dialog->focus != 0) return;
  for (const Control& control : dialog->controls) {
    if ((control.style & StyleTabStop) && control.widget && !control.widget->isHidden()) {
      focusControl(window, control.id);
      return;
    }
  }
}

// Runs inside the modal loop once the dialog is shown. Under the driver nobody sits before the
// screen: when the script is done, or when there is none, the dialog is closed as by the user, and
// a procedure that keeps it open even then is dismissed with 0.
void runScriptOnce(Window window) {
  Recorded& r = recorded();
  if (r.script) {
    void (*script)(void*) = r.script;
    void* context = r.scriptContext;
    r.script = nullptr;
    r.scriptContext = nullptr;
    script(context);
  } else if (!r.driverInUse) {
    return;  // the user runs it
  }
  closeAsUser(window);
  if (isOpen(window)) dismissDialog(window, 0);
}

// Destroys a window now: MsgDestroy, then the windows it owns, newest first, then its widgets.
// Returns the result it was dismissed with.
int destroyDialog(Window window) {
  Dialog* dialog = findDialog(window);
  if (!dialog) return 0;
  if (dialog->life == Life::Destroying) return dialog->result;
  dialog->life = Life::Destroying;
  if (dialog->frame) dialog->frame->hide();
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
  for (auto& [id, timer] : dialog->timers)
    if (timer) timer->stop();
  QPointer<QWidget> frame = dialog->frame;
  dialogs().erase(window);
  discardWidget(frame);
  return result;
}

}  // namespace

void giveFocus(Window window, int id) {
  Dialog* dialog = findDialog(window);
  const Control* control = findControl(window, id);
  if (!dialog || !control || dialog->focus == id) return;
  dialog->focus = id;
  if (isEntry(control->kind)) notify(window, id, NotifyFocus);
}

void closeAsUser(Window window) {
  if (isOpen(window) && send(window, makeMessage(MsgClose)) == 0) dismissDialog(window, 0);
}

// The dialog's cancel command: a procedure that does not handle it lets the dialog close.
void pressEscape(Window window) {
  if (isOpen(window) && send(window, makeMessage(MsgCommand, kCancelCommand)) == 0) dismissDialog(window, 0);
}

void forgetAllDialogs() {
  std::vector<QPointer<QWidget>> frames;
  for (auto& [handle, dialog] : dialogs()) {
    if (dialog.loop) dialog.loop->exit(0);
    for (auto& [id, timer] : dialog.timers)
      if (timer) timer->stop();
    frames.push_back(dialog.frame);
  }
  dialogs().clear();
  for (QPointer<QWidget>& frame : frames) discardWidget(frame);
}

}  // namespace qtbackend

using namespace qtbackend;

int runDialog(int templateId, DialogProcedure procedure) {
  const Window window = createDialog(templateId, procedure, kNoWindow, true);
  if (window == kNoWindow) return -1;
  send(window, makeMessage(MsgInitDialog));
  if (isOpen(window)) showAfterInit(window, true);
  if (isOpen(window)) {
    QEventLoop loop;
    findDialog(window)->loop = &loop;
    QTimer::singleShot(0, &loop, [window] { runScriptOnce(window); });
    if (isOpen(window)) loop.exec();
    if (Dialog* dialog = findDialog(window)) dialog->loop = nullptr;
  }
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

// A modal dialog ends here and is destroyed when its loop regains control; a modeless one is
// destroyed at once. During MsgDestroy only the result changes.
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
  if (dialog->frame) dialog->frame->hide();
  if (dialog->loop) dialog->loop->exit(0);
}

int sendUserMessage(Window window, int message, long param) {
  return send(window, makeMessage(MsgUser, message, 0, param));
}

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
