// Dialog frames on Qt: built from their templates above the modal dialog that runs, shown with or
// without the keyboard, the modal loop (the program's main loop, where a driver script stands in
// for the user), and their end.
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/core/backend.h"
#include "platform/qt/qt_state.h"

namespace platformcore {

using namespace qtbackend;

// A modal dialog belongs to the window below it: its owner, or else the dialog whose loop runs,
// and blocks that one while its loop runs (beginModal). The first modal dialog has nothing below
// it: that is the main window, whose loop is the program's main loop, and it is an ordinary
// top-level window that blocks none of the program's other windows (the tool windows, the help
// viewer).
Frame* backendCreateFrame(Window window, const DialogTemplate& from, Window owner, bool modal) {
  QWidget* parent = widgetOf(owner);
  const bool owned = parent != nullptr;
  if (!parent && modal) parent = runningModalFrame();
  auto* frame = new Frame;
  buildDialog(window, *frame, from, parent, owned);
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
  if (activate) activateWhenMapped(widget);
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

// A click into another window of the program makes the window manager activate that one, and Qt
// hears of it only later: until then the window that had the keyboard still counts as active, and
// a procedure that gives it the keyboard back during the click must still ask for it.
bool backendIsActive(Window window) {
  const QWidget* widget = widgetOf(window);
  return widget && widget->isActiveWindow() && (!pressedWindow() || pressedWindow() == widget);
}

bool backendKeyboardElsewhere(Window window) {
  const QWidget* widget = widgetOf(window);
  const QWidget* active = QApplication::activeWindow();
  const QWidget* asked = windowAskedFor();
  return (active && active != widget) || (asked && asked != widget);
}

// A minimized window keeps its focus control for later: activated, some window managers (mutter)
// would restore it.
void backendActivate(Window window) {
  if (QWidget* widget = widgetOf(window); widget && !widget->isMinimized()) {
    const bool pressedElsewhere = pressedWindow() && pressedWindow() != widget;
    forgetPressedWindow();
    // Qt asks nothing of the window manager for a window that it still counts as active
    if (pressedElsewhere && widget->windowHandle()) {
      widget->windowHandle()->requestActivate();
      askForKeyboard(widget);  // the window manager may answer the click after this request
    } else {
      widget->activateWindow();
    }
  }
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
    const QString inserted = fromCp850(text);
    const std::size_t entries = static_cast<std::size_t>(field->selectedText().size() + inserted.size());
    field->insert(inserted);
    noteToolkitUndo(window, id, entries);
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget); lines && !lines->isReadOnly()) {
    // The program ends lines with CR LF; the widget with LF.
    lines->insertPlainText(fromCp850(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  }
}

void backendRunLoop(Window window) {
  QEventLoop loop;
  Frame* frame = frameOf(window);
  frame->loop = &loop;
  const QPointer<QWidget> widget = frame->widget;
  QWidget* below = widget ? widget->parentWidget() : nullptr;
  if (below) beginModal(widget, below);
  QTimer::singleShot(0, &loop, [window] { runScriptOnce(window); });
  if (isOpen(window)) loop.exec();
  endModal(widget);
  if (Frame* still = frameOf(window)) still->loop = nullptr;
}

void backendExitLoop(Window window) {
  if (Frame* frame = frameOf(window); frame && frame->loop) frame->loop->exit(0);
}

bool backendHasUser() { return true; }

}  // namespace platformcore

namespace qtbackend {

namespace {

constexpr int kActivationMilliseconds = 50, kActivationSteps = 40;

// The window the keyboard is being asked for, while the asking goes on.
QPointer<QWidget>& askedFor() {
  static QPointer<QWidget> window;
  return window;
}

// Asks again, for a short while, until the window has the keyboard; a mouse press of the user
// meanwhile, or the keyboard gone to another program, ends the asking.
void keepAsking(const QPointer<QWidget>& window, int presses, int stepsLeft) {
  const auto done = [&window] {
    if (askedFor() == window) askedFor() = nullptr;
  };
  if (!window || !window->isVisible() || window->isActiveWindow() || !QApplication::activeWindow() ||
      userPresses() != presses)
    return done();
  if (QWindow* handle = window->windowHandle()) handle->requestActivate();
  if (stepsLeft > 0)
    QTimer::singleShot(kActivationMilliseconds, window.data(),
                       [window, presses, stepsLeft] { keepAsking(window, presses, stepsLeft - 1); });
  else
    done();
}

// After a raise: while no press of the user came, a raised window that the window manager made
// active gives the keyboard back to the window that had it.
void keepAfterRaise(const QPointer<QWidget>& keeper, const QPointer<QWidget>& raised, int presses, int stepsLeft) {
  if (!keeper || !raised || !keeper->isVisible() || userPresses() != presses) return;
  if (raised->isActiveWindow())
    if (QWindow* handle = keeper->windowHandle()) handle->requestActivate();
  if (stepsLeft > 0)
    QTimer::singleShot(kActivationMilliseconds, keeper.data(), [keeper, raised, presses, stepsLeft] {
      keepAfterRaise(keeper, raised, presses, stepsLeft - 1);
    });
}

}  // namespace

void raiseKeepingKeyboard(QWidget* window) {
  const QPointer<QWidget> keeper = QApplication::activeWindow();
  window->raise();
  if (!keeper || keeper == window || !underWindowManager()) return;
  const QPointer<QWidget> raised = window;
  const int presses = userPresses();
  QTimer::singleShot(kActivationMilliseconds, keeper.data(),
                     [keeper, raised, presses] { keepAfterRaise(keeper, raised, presses, kActivationSteps); });
}

QWidget* windowAskedFor() {
  QWidget* window = askedFor();
  return window && window->isVisible() ? window : nullptr;
}

void askForKeyboard(QWidget* window) {
  if (!underWindowManager()) return;
  const QPointer<QWidget> watched = window;
  const int presses = userPresses();
  askedFor() = watched;
  QTimer::singleShot(kActivationMilliseconds, window,
                     [watched, presses] { keepAsking(watched, presses, kActivationSteps); });
}

void activateWhenMapped(QWidget* window) {
  window->activateWindow();
  askForKeyboard(window);
}

QWidget* runningModalFrame() {
  for (auto it = dialogs().rbegin(); it != dialogs().rend(); ++it)
    if (it->second.modal && it->second.frame && it->second.frame->loop && it->second.life == Life::Open)
      return it->second.frame->widget;
  return nullptr;
}

}  // namespace qtbackend
