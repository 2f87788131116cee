// Dialog frames on Qt: built from their templates above the modal dialog that runs, shown with or
// without the keyboard, the modal loop (the program's main loop, where a driver script stands in
// for the user), and their end.
#include <QAbstractButton>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/core/backend.h"
#include "platform/qt/qt_state.h"

namespace platformcore {

using namespace qtbackend;

namespace {

// The innermost modal dialog whose loop runs: a new modal dialog stays above it.
QWidget* runningModalFrame() {
  for (auto it = dialogs().rbegin(); it != dialogs().rend(); ++it)
    if (it->second.modal && it->second.frame && it->second.frame->loop && it->second.life == Life::Open)
      return it->second.frame->widget;
  return nullptr;
}

QWidget* widgetOf(Window window) {
  const Frame* frame = frameOf(window);
  return frame ? frame->widget.data() : nullptr;
}

}  // namespace

Frame* backendCreateFrame(Window window, const DialogTemplate& from, Window owner, bool modal) {
  QWidget* parent = widgetOf(owner);
  const bool owned = parent != nullptr;
  if (!parent && modal) parent = runningModalFrame();
  auto* frame = new Frame;
  buildDialog(window, *frame, from, parent, owned);
  if (modal) frame->widget->setWindowModality(Qt::ApplicationModal);
  return frame;
}

void backendDestroyFrame(Frame* frame) {
  if (!frame) return;
  if (frame->loop) frame->loop->exit(0);
  for (auto& [id, timer] : frame->timers)
    if (timer) timer->stop();
  const QPointer<QWidget> widget = frame->widget;
  delete frame;
  discardWidget(widget);
}

// A tool window is shown without taking the keyboard from its owner; the window manager must not
// hand it the keyboard either, or it would do so after the owner took it back.
void backendShowFrame(Window window, bool activate) {
  QWidget* widget = widgetOf(window);
  if (!widget) return;
  widget->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  widget->show();
  if (activate) widget->activateWindow();
}

void backendHideFrame(Window window) {
  if (QWidget* widget = widgetOf(window)) widget->hide();
}

bool backendFrameShown(Window window) {
  const QWidget* widget = widgetOf(window);
  return widget && widget->isVisible();
}

void backendShowMinimized(Window window, bool minimized) {
  QWidget* widget = widgetOf(window);
  if (!widget) return;
  if (minimized) {
    const bool mapsNow = !widget->isVisible();
    widget->showMinimized();
    if (mapsNow) keepIconicOnceManaged(window);
  } else
    widget->showNormal();
}

bool backendIsActive(Window window) {
  const QWidget* widget = widgetOf(window);
  return widget && widget->isActiveWindow();
}

// A minimized window keeps its focus control for later: activated, some window managers (mutter)
// would restore it.
void backendActivate(Window window) {
  if (QWidget* widget = widgetOf(window); widget && !widget->isMinimized()) widget->activateWindow();
}

// With the window active Qt reports the focus change (and the core notifies the field there); an
// inactive window only remembers its focus widget.
void backendFocusWidget(Window window, int id) {
  if (id == 0) {
    if (QWidget* widget = widgetOf(window))
      if (QWidget* focused = widget->focusWidget()) focused->clearFocus();
    return;
  }
  const Control* control = findControl(window, id);
  if (control && control->widget) control->widget->setFocus(Qt::OtherFocusReason);
}

bool backendHasControl(Window window, int id) { return findControl(window, id) != nullptr; }

void backendDestroyControl(Window window, int id) {
  std::vector<Control>& controls = frameOf(window)->controls;
  const auto found = std::find_if(controls.begin(), controls.end(), [id](const Control& c) { return c.id == id; });
  if (found == controls.end()) return;
  const QPointer<QWidget> widget = found->widget;
  controls.erase(found);
  discardWidget(widget);
}

bool backendControlShown(Window window, int id) {
  const Control* control = findControl(window, id);
  return control && control->widget && !control->widget->isHidden();
}

// The button's own click, so that its signal produces the message.
void backendClick(Window window, int id) {
  const Control* control = findControl(window, id);
  if (control && control->widget) static_cast<QAbstractButton*>(control->widget.data())->click();
}

void backendInsertText(Window window, int id, const std::string& text) {
  const Control* control = findControl(window, id);
  QWidget* widget = control ? control->widget.data() : nullptr;
  if (auto* field = qobject_cast<QLineEdit*>(widget); field && !field->isReadOnly()) {
    field->insert(fromCp850(text));
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget); lines && !lines->isReadOnly()) {
    // The program ends lines with CR LF; the widget with LF.
    lines->insertPlainText(fromCp850(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  }
}

void backendRunLoop(Window window) {
  QEventLoop loop;
  frameOf(window)->loop = &loop;
  QTimer::singleShot(0, &loop, [window] { runScriptOnce(window); });
  if (isOpen(window)) loop.exec();
  if (Frame* frame = frameOf(window)) frame->loop = nullptr;
}

void backendExitLoop(Window window) {
  if (Frame* frame = frameOf(window); frame && frame->loop) frame->loop->exit(0);
}

bool backendHasUser() { return true; }

}  // namespace platformcore
