// The driver on real widgets: each action goes through the widget as a user's would (a button's
// click, a key event, a combo box's choice, a close event), so its signals and events produce the
// messages. A user reaches only what is on the screen: a shown control of an open, shown, not
// minimized window; actions on anything else do nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QWidget>

#include <string>

#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

bool isOpen(Window window) {
  const Dialog* dialog = findDialog(window);
  return dialog && dialog->life == Life::Open;
}

const Control* reachable(Window window, int id) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || dialog->life != Life::Open || !dialog->frame || !dialog->frame->isVisible() || dialog->minimized)
    return nullptr;
  const Control* control = findControl(window, id);
  return control && control->widget && control->widget->isVisible() ? control : nullptr;
}

// A click or a key press gives the control the focus first, unless it is made not to take it.
const Control* reachAndFocus(Window window, int id) {
  noteDriverUse();
  const Control* control = reachable(window, id);
  if (!control) return nullptr;
  if ((control->style & StyleNoFocus) == 0 && control->kind != ControlKind::PushButton) setFocus(window, id);
  return reachable(window, id);
}

}  // namespace

}  // namespace qtbackend

using namespace qtbackend;

void driverClick(Window window, int id) {
  noteDriverUse();
  const Control* control = reachable(window, id);
  if (!control || control->kind == ControlKind::StaticText || control->kind == ControlKind::GroupBox ||
      control->kind == ControlKind::FrameRectangle)
    return;
  control = reachAndFocus(window, id);
  if (!control) return;
  if (control->kind == ControlKind::PushButton || control->kind == ControlKind::CheckBox ||
      control->kind == ControlKind::RadioButton)
    static_cast<QAbstractButton*>(control->widget.data())->click();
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

// The keys go where a user's would: to the focus widget of the active window, once the window
// system has said which one that is.
void driverTypeKeys(const std::string& text) {
  noteDriverUse();
  QCoreApplication::processEvents();
  for (char character : text) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    deliverCharacter(target, character);
  }
}

void driverPaste(Window window, int id) {
  if (reachAndFocus(window, id)) pasteIntoField(window, id);
}

Window driverActiveWindow() {
  noteDriverUse();
  QCoreApplication::processEvents();
  Window window = kNoWindow;
  int id = 0;
  return identify(QApplication::activeWindow(), window, id) ? window : kNoWindow;
}

void driverChooseListEntry(Window window, int id, int index) {
  noteDriverUse();
  const Control* control = reachable(window, id);
  if (control && isList(control->kind) && reachAndFocus(window, id)) listSelectItem(window, id, index);
}

void driverSetSpin(Window window, int id, int value) {
  noteDriverUse();
  const Control* control = reachable(window, id);
  if (control && control->kind == ControlKind::SpinButton && reachAndFocus(window, id))
    static_cast<QSpinBox*>(control->widget.data())->setValue(value);
}

// A minimized frame is not moved or sized, so its procedure hears of no request.
WindowRect driverRequestRect(Window window, const WindowRect& rect) {
  noteDriverUse();
  requestFrameRect(window, rect);
  return windowRect(window, 0);
}

void driverMinimize(Window window) {
  noteDriverUse();
  minimizeWindow(window);
}

void driverRestore(Window window) {
  noteDriverUse();
  restoreWindow(window);
}

// The close event of the frame, as from its title bar.
void driverClose(Window window) {
  noteDriverUse();
  const Dialog* dialog = findDialog(window);
  if (isOpen(window) && dialog->frame) dialog->frame->close();
}

// An Escape key press into the focused control; it reaches the frame as an unhandled key does.
void driverPressEscape(Window window) {
  noteDriverUse();
  const Dialog* dialog = findDialog(window);
  if (!isOpen(window) || !dialog->frame) return;
  QWidget* target = dialog->frame;
  if (const Control* focused = findControl(window, dialog->focus); focused && focused->widget)
    target = focused->widget;
  deliverKey(target, Qt::Key_Escape, QString());
}
