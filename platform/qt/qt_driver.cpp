// The driver's own actions on real widgets: each goes through Qt as a user's would (key events to
// the focus widget, a close event, the window manager's geometry), so its events produce the
// messages.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <string>

#include "platform/qt/qt_state.h"
#include "platform/shortcut_table.h"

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

// The window system asks a window to draw its changed parts (an update request) when it is ready
// for the next frame, some milliseconds later: here it is asked at once.
void driverDrawChanges() {
  noteDriverUse();
  QCoreApplication::processEvents();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) {
      QEvent request(QEvent::UpdateRequest);
      QCoreApplication::sendEvent(window, &request);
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

// The key event a keyboard gives for the chord, with the text it carries (Alt+A: "a", Ctrl+A: the
// control character), to the focus widget: so a chord that nothing takes reaches the widget as
// the user's would.
void driverPressChord(const std::string& text) {
  noteDriverUse();
  QCoreApplication::processEvents();
  Chord chord;
  QWidget* target = QApplication::focusWidget();
  if (!parseChord(text.c_str(), chord) || !target) return;
  Qt::KeyboardModifiers modifiers;
  if (chord.modifiers & ChordAlt) modifiers |= Qt::AltModifier;
  if (chord.modifiers & ChordCtrl) modifiers |= Qt::ControlModifier;
  if (chord.modifiers & ChordShift) modifiers |= Qt::ShiftModifier;
  constexpr struct {
    int chordKey, qtKey;
    const char* text;
  } kNamed[] = {{ChordReturn, Qt::Key_Return, "\r"}, {ChordUp, Qt::Key_Up, ""},     {ChordDown, Qt::Key_Down, ""},
                {ChordLeft, Qt::Key_Left, ""},        {ChordRight, Qt::Key_Right, ""}, {ChordHome, Qt::Key_Home, ""},
                {ChordEnd, Qt::Key_End, ""},          {ChordF6, Qt::Key_F6, ""}};
  for (const auto& named : kNamed)
    if (named.chordKey == chord.key) {
      deliverKey(target, named.qtKey, QString::fromLatin1(named.text), modifiers);
      return;
    }
  if (chord.modifiers == 0) {
    deliverCharacter(target, static_cast<char>(chord.key));
    return;
  }
  const char letter = static_cast<char>(chord.key);
  QString carried;
  if (chord.modifiers & ChordCtrl)
    carried = QChar(static_cast<char16_t>(letter - 'A' + 1));
  else
    carried = QChar(static_cast<char16_t>((chord.modifiers & ChordShift) ? letter : letter - 'A' + 'a'));
  deliverKey(target, Qt::Key_A + (letter - 'A'), carried, modifiers);
}
