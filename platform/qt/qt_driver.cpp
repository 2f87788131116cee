// The driver's own actions on real widgets: each goes through Qt as a user's would (key events to
// the focus widget, a close event, the window manager's geometry), so its events produce the
// messages.
#include <QApplication>
#include <QWidget>

#include <string>

#include "platform/qt/qt_state.h"

using namespace qtbackend;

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

Window driverActiveWindow() {
  noteDriverUse();
  QCoreApplication::processEvents();
  Window window = kNoWindow;
  int id = 0;
  return identify(QApplication::activeWindow(), window, id) ? window : kNoWindow;
}

// A minimized frame is not moved or sized, so its procedure hears of no request.
WindowRect driverRequestRect(Window window, const WindowRect& rect) {
  noteDriverUse();
  requestFrameRect(window, rect);
  return windowRect(window, 0);
}

// The close event of the frame, as from its title bar.
void driverClose(Window window) {
  noteDriverUse();
  const Frame* frame = frameOf(window);
  if (isOpen(window) && frame->widget) frame->widget->close();
}

// An Escape key press into the focused control; it reaches the frame as an unhandled key does.
void driverPressEscape(Window window) {
  noteDriverUse();
  const Frame* frame = frameOf(window);
  if (!isOpen(window) || !frame->widget) return;
  QWidget* target = frame->widget;
  if (const Control* focused = findControl(window, focusedControl(window)); focused && focused->widget)
    target = focused->widget;
  deliverKey(target, Qt::Key_Escape, QString());
}
