// The frame of a dialog: its rectangle with origin bottom left of the screen, the requests to move
// or size it that its procedure may correct, minimize and restore, and the events of the frame and
// its controls that become messages (close, Escape, F1, focus).
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/qt/qt_state.h"
#include "platform/qt/qt_x11.h"
#include "platform/shortcut_table.h"

namespace qtbackend {

namespace {

// After the window manager has answered the same correction with the same geometry of its own
// this often in a row, its geometry stands: two that disagree must not resize the window for ever.
constexpr int kRefusalsTaken = 3;
// How long, and how often, a frame shown minimized waits for the window manager's WM_STATE.
constexpr int kIconicWaitMs = 5000;
constexpr int kIconicPollMs = 50;

QRect screenArea(const QWidget* frame) {
  QScreen* screen = frame ? frame->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// A request without a size (cx or cy 0) keeps the present one.
QRect wantedGeometry(const QWidget* frame, WindowRect rect) {
  if (rect.cx <= 0) rect.cx = frame->width();
  if (rect.cy <= 0) rect.cy = frame->height();
  return frameGeometry(frame, rect);
}

void setFrameGeometry(Frame& frame, const QRect& geometry) {
  QWidget* widget = frame.widget;
  frame.adjusting = true;
  if (!(frame.frameStyle & FrameSizingBorder)) widget->setFixedSize(geometry.size());
  widget->setGeometry(geometry);
  frame.adjusting = false;
  frame.approved = widget->geometry();
  placeControls(frame);
}

// The procedure's answer to a request; false when the window went away meanwhile. A size it
// corrects without choosing another place is corrected at the edge the request moved, and the
// edges the user did not drag stay where they were: dragging the bottom edge of a window that
// keeps its height moves nothing.
bool askProcedure(Window window, const WindowRect& before, WindowRect& rect) {
  const WindowRect request = rect;
  Message message = makeMessage(MsgAdjustWindow);
  message.rect = &rect;
  send(window, message);
  if (!findDialog(window)) return false;
  const bool bottomDragged = request.y != before.y && request.y + request.cy == before.y + before.cy;
  if (bottomDragged && rect.y == request.y && rect.cy > 0) rect.y = request.y + request.cy - rect.cy;
  const bool leftDragged = request.x != before.x && request.x + request.cx == before.x + before.cx;
  if (leftDragged && rect.x == request.x && rect.cx > 0) rect.x = request.x + request.cx - rect.cx;
  return true;
}

// A size outside the limits the frame gave the window manager is no drag of the user's, who
// cannot drag past them: it is the manager's own state (full screen, maximized) coming in, some
// managers size the window before they announce the state.
bool outsideSizeLimits(const QWidget* widget, const QSize& size) {
  const QSize low = widget->minimumSize(), high = widget->maximumSize();
  return size.width() < low.width() || size.height() < low.height() || size.width() > high.width() ||
         size.height() > high.height();
}

// The user (through the window manager) moved or sized the frame: it already has the new geometry,
// so the procedure's correction is applied afterwards.
void frameMovedOrSized(Window window) {
  const Dialog* dialog = findDialog(window);
  Frame* frame = frameOf(window);
  if (!frame || !frame->widget || frame->adjusting || dialog->minimized || dialog->life != Life::Open) return;
  if (frame->widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QRect now = frame->widget->geometry();
  if (now == frame->approved) return;
  WindowRect request = bottomLeftRect(frame->widget, now);
  if (outsideSizeLimits(frame->widget, now.size()))
    request = bottomLeftRect(frame->widget, frame->approved);  // refused before the procedure hears of it
  else if (!askProcedure(window, bottomLeftRect(frame->widget, frame->approved), request))
    return;
  frame = frameOf(window);
  if (!frame->widget) return;
  const QRect wanted = wantedGeometry(frame->widget, request);
  const bool refusedAgain = now == frame->refused && wanted == frame->correction;
  frame->refusals = refusedAgain ? frame->refusals + 1 : 0;
  if (wanted == now || frame->refusals >= kRefusalsTaken) {
    frame->approved = now;
    frame->refusals = 0;
    return;
  }
  frame->refused = now;
  frame->correction = wanted;
  setFrameGeometry(*frame, wanted);
}

void windowStateChanged(Window window) {
  Frame* frame = frameOf(window);
  if (!frame || !frame->widget) return;
  // No frame of the program has a maximize button; a window manager that offers one anyway is
  // refused, before the procedure hears of a size it never asked for.
  const Qt::WindowStates state = frame->widget->windowState();
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    frame->widget->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    frame->widget->setGeometry(frame->approved);
    return;
  }
  // a manager that maps a window shown minimized as a normal one restored nothing
  if (frame->awaitingIconic && !(state & Qt::WindowMinimized)) return;
  changeMinimized(window, (state & Qt::WindowMinimized) != 0);
}

void focusChanged(QWidget* now) {
  Window window = kNoWindow;
  int id = 0;
  if (now && identify(now, window, id) && id != 0) giveFocus(window, id);
}

// The control at a place of the frame (mouse button 2 on a button reaches the frame), or 0.
int controlAt(Window window, QWidget* frame, const QPoint& where) {
  Window found = kNoWindow;
  int id = 0;
  const QWidget* child = frame->childAt(where);
  return child && identify(child, found, id) && found == window ? id : 0;
}

// The Menu key, or Shift+F10, opens a window's menu from the keyboard.
bool isMenuKey(const QKeyEvent* key) {
  return key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

// A paste into an entry field, from the keyboard or from the field's own menu, takes the
// program's way (pasteIntoField) instead of the field's, and its undo and redo the field's
// bounded history instead of the line edit's own.
bool controlEvent(Window window, int id, QWidget* widget, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(widget);
  if (!field) return false;
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    pasteIntoField(window, id);
    return true;
  }
  if (event->type() == QEvent::KeyPress && fieldUndoKey(window, id, *static_cast<QKeyEvent*>(event))) return true;
  const bool menuKey = event->type() == QEvent::KeyPress && isMenuKey(static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::ContextMenu || menuKey) {
    QPointer<QMenu> menu = field->createStandardContextMenu();
    takeOverEditActions(window, id, *menu);
    const QPoint where = menuKey ? field->mapToGlobal(field->rect().center())
                                 : static_cast<QContextMenuEvent*>(event)->globalPos();
    if (hasWindowMenu(window))
      popupWindowMenu(window, id, where, menu);
    else if (!recorded().driverInUse)
      menu->exec(where);
    delete menu;
    return true;
  }
  return false;
}

QPointer<QWidget> lastPressedWindow;
int pressesSeen = 0;

struct Blocking {
  QPointer<QWidget> modal, owner;
};

std::vector<Blocking>& blockings() {
  static std::vector<Blocking> all;
  return all;
}

// The shown modal thing, newest first, that blocks a top-level window: one that belongs to it or
// to a window it owns.
QWidget* blockerOf(const QWidget* window) {
  for (auto it = blockings().rbegin(); it != blockings().rend(); ++it) {
    if (!it->modal || !it->owner || !it->modal->isVisible()) continue;
    for (const QWidget* w = it->owner->window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
      if (w == window) return it->modal;
  }
  return nullptr;
}

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// Watches every event of the application: the window a mouse press goes to, and the input that a
// blocked window must not take.
class InputWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    const QEvent::Type type = event->type();
    // what the program sends its own fields (the keys of typeText and sendKey) is not the user's
    const bool input = isInput(type) && event->spontaneous();
    if (!input && type != QEvent::WindowActivate) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // a press goes on to the parents of a widget that does not take it: it is counted once
    if (type == QEvent::MouseButtonPress && input) {
      static quint64 lastPress = 0;
      const quint64 at = static_cast<QMouseEvent*>(event)->timestamp();
      if (at != lastPress || at == 0) ++pressesSeen;
      lastPress = at;
    }
    QWidget* blocker = blockings().empty() ? nullptr : blockerOf(window);
    if (!blocker) {
      if (type == QEvent::MouseButtonPress) lastPressedWindow = window;
      return false;
    }
    if (type == QEvent::MouseButtonPress || (type == QEvent::WindowActivate && watched == window)) {
      blocker->raise();
      blocker->activateWindow();
    }
    if (type == QEvent::Close) event->ignore();
    return input;
  }
};

// The chord of a key press: a modifier with a letter, or one of the keys that move through
// buttons, lists and windows. Shift alone with an arrow selects text in a field: no chord.
bool chordOf(const QKeyEvent* key, Chord& chord) {
  const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
  if (held & Qt::MetaModifier) return false;
  chord = Chord{};
  if (key->key() == Qt::Key_F6 && (held & ~Qt::ShiftModifier) == Qt::NoModifier) {
    chord.key = ChordF6;
    if (held & Qt::ShiftModifier) chord.modifiers = ChordShift;
    return true;
  }
  if (held & Qt::AltModifier) chord.modifiers |= ChordAlt;
  if (held & Qt::ControlModifier) chord.modifiers |= ChordCtrl;
  if (chord.modifiers != 0) {
    if (held & Qt::ShiftModifier) chord.modifiers |= ChordShift;
    if (key->key() < Qt::Key_A || key->key() > Qt::Key_Z) return false;
    chord.key = 'A' + (key->key() - Qt::Key_A);
    return true;
  }
  if (held != Qt::NoModifier) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: chord.key = ChordReturn; return true;
    case Qt::Key_Up: chord.key = ChordUp; return true;
    case Qt::Key_Down: chord.key = ChordDown; return true;
    case Qt::Key_Left: chord.key = ChordLeft; return true;
    case Qt::Key_Right: chord.key = ChordRight; return true;
    case Qt::Key_Home: chord.key = ChordHome; return true;
    case Qt::Key_End: chord.key = ChordEnd; return true;
    default: return false;
  }
}

// True when the key press is used up: a chord that pressed a button or moved through a group or a
// list, Alt with a character (which no field inserts, bound or not), and in a list box the keys
// with which the list would choose an entry on its own (a letter, a page up or down): only the
// keyboard's own way chooses there.
bool keyChord(Window window, int id, QWidget* widget, const QKeyEvent* key) {
  Chord chord;
  if (chordOf(key, chord) && pressChord(window, id, chord)) return true;
  const Qt::KeyboardModifiers held = key->modifiers();
  const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint();
  if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && printable) return true;
  if (id != 0 && qobject_cast<QListWidget*>(widget))
    return (printable && !(held & Qt::ControlModifier)) || key->key() == Qt::Key_PageUp ||
           key->key() == Qt::Key_PageDown;
  return false;
}

class EventFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    Window window = kNoWindow;
    int id = 0;
    if (!identify(widget, window, id)) return false;
    if (event->type() == QEvent::KeyPress && keyChord(window, id, widget, static_cast<QKeyEvent*>(event))) return true;
    if (id != 0) return controlEvent(window, id, widget, event);
    switch (event->type()) {
      case QEvent::Close:
        // Only the procedure closes its dialog.
        event->ignore();
        closeAsUser(window);
        return true;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
          pressEscape(window);
          return true;
        }
        if (isMenuKey(static_cast<QKeyEvent*>(event)) && hasWindowMenu(window)) {
          const Dialog* dialog = findDialog(window);
          const Control* focused = dialog ? findControl(window, dialog->focus) : nullptr;
          QWidget* at = focused && focused->widget ? focused->widget.data() : widget;
          popupWindowMenu(window, focused ? focused->id : 0, at->mapToGlobal(at->rect().center()), nullptr);
          return true;
        }
        if (key == Qt::Key_F1) {
          send(window, makeMessage(MsgHelp, focusedControl(window)));
          return true;
        }
        return false;
      }
      case QEvent::ContextMenu:
        if (!hasWindowMenu(window)) return false;
        popupWindowMenu(window, controlAt(window, widget, static_cast<QContextMenuEvent*>(event)->pos()),
                        static_cast<QContextMenuEvent*>(event)->globalPos(), nullptr);
        return true;
      case QEvent::Resize:
        if (Frame* frame = frameOf(window)) placeControls(*frame);
        frameMovedOrSized(window);
        return false;
      case QEvent::Move:
        frameMovedOrSized(window);
        return false;
      case QEvent::WindowStateChange:
        windowStateChanged(window);
        return false;
      default:
        return false;
    }
  }
};

}  // namespace

QRect screenAreaOf(const QWidget* frame) { return screenArea(frame); }

void beginModal(QWidget* modal, QWidget* owner) { blockings().push_back({modal, owner}); }

void endModal(QWidget* modal) {
  std::vector<Blocking>& all = blockings();
  all.erase(std::remove_if(all.begin(), all.end(), [modal](const Blocking& b) { return !b.modal || b.modal == modal; }),
            all.end());
}

namespace {

QAbstractButton* defaultButtonOf(QMessageBox& box) {
  if (QAbstractButton* answer = box.defaultButton()) return answer;
  return box.escapeButton();
}

int defaultAnswerOf(QDialog& dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    if (QAbstractButton* answer = defaultButtonOf(*box)) return box->standardButton(answer);
  }
  return QDialog::Rejected;
}

void giveDefaultAnswer(QDialog& dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    if (QAbstractButton* answer = defaultButtonOf(*box)) {
      answer->click();
      return;
    }
  }
  dialog.reject();
}

}  // namespace

int runBlocking(QDialog& dialog, QWidget* owner) {
  if (terminationRequested()) return defaultAnswerOf(dialog);
  // on record also without an owner, so that a termination signal finds it
  beginModal(&dialog, owner);
  int result = 0;
  if (!owner) {
    result = dialog.exec();  // nothing of the program's below it
  } else {
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setModal(false);  // a message box makes itself modal to the whole program
    dialog.show();
    activateWhenMapped(&dialog);
    if (dialog.isVisible()) loop.exec();
    result = dialog.result();
  }
  endModal(&dialog);
  return result;
}

// The dialogs on record that are QDialogs are those runBlocking runs; the program's own modal
// dialogs are closed as a user closes them.
void answerBlockingDialogs() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  std::vector<QPointer<QDialog>> running;
  for (const Blocking& b : blockings())
    if (auto* dialog = qobject_cast<QDialog*>(b.modal.data())) running.push_back(dialog);
  for (auto d = running.rbegin(); d != running.rend(); ++d)
    if (*d && (*d)->isVisible()) giveDefaultAnswer(**d);
}

QWidget* pressedWindow() { return lastPressedWindow; }
int userPresses() { return pressesSeen; }
void forgetPressedWindow() { lastPressedWindow = nullptr; }

QRect frameGeometry(const QWidget* frame, const WindowRect& rect) {
  const QRect area = screenArea(frame);
  return QRect(area.x() + rect.x, area.y() + area.height() - (rect.y + rect.cy), rect.cx, rect.cy);
}

WindowRect bottomLeftRect(const QWidget* frame, const QRect& geometry) {
  const QRect area = screenArea(frame);
  return {geometry.x() - area.x(), area.y() + area.height() - (geometry.y() + geometry.height()), geometry.width(),
          geometry.height()};
}

bool askedToStayOnTop(const QWidget* frame) {
  const QWindow* handle = frame ? frame->windowHandle() : nullptr;
  return handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// The initial iconic hint is a wish: mutter and kwin map the window normally. Once the manager
// has taken the window on (WM_STATE), one that did not make it iconic is asked to minimize it.
void keepIconicOnceManaged(Window window) {
  Frame* frame = frameOf(window);
  if (!frame || !frame->widget || !readsWindowManager()) return;
  frame->awaitingIconic = true;
  auto* poll = new QTimer(frame->widget);
  poll->setInterval(kIconicPollMs);
  const int tries = kIconicWaitMs / kIconicPollMs;
  QObject::connect(poll, &QTimer::timeout, poll, [window, poll, tries, count = 0]() mutable {
    Frame* f = frameOf(window);
    const ManagedState state = f && f->widget ? managedState(f->widget) : ManagedState::Iconic;
    if (state == ManagedState::Unknown && ++count < tries) return;
    poll->deleteLater();
    if (!f || !f->widget) return;
    f->awaitingIconic = false;
    const Dialog* dialog = findDialog(window);
    if (state == ManagedState::Normal && dialog && dialog->minimized) f->widget->showMinimized();
  });
  poll->start();
}

void requestFrameRect(Window window, WindowRect rect) {
  const Dialog* dialog = findDialog(window);
  Frame* frame = frameOf(window);
  if (!frame || !frame->widget || dialog->minimized) return;
  if (!askProcedure(window, bottomLeftRect(frame->widget, frame->widget->geometry()), rect)) return;
  frame = frameOf(window);
  if (frame->widget) setFrameGeometry(*frame, wantedGeometry(frame->widget, rect));
}

void applyFrameRect(Window window, const WindowRect& rect) {
  Frame* frame = frameOf(window);
  if (frame && frame->widget) setFrameGeometry(*frame, wantedGeometry(frame->widget, rect));
}

void installEventFilter(QObject* object) {
  // One filter for the application; it goes with the application object.
  static QPointer<EventFilter> filter;
  if (!filter) {
    filter = new EventFilter;
    filter->setParent(qApp);
    auto* presses = new InputWatch;
    presses->setParent(qApp);
    qApp->installEventFilter(presses);
    QObject::connect(qApp, &QApplication::focusChanged, filter, [](QWidget*, QWidget* now) { focusChanged(now); });
  }
  object->installEventFilter(filter);
}

}  // namespace qtbackend

using namespace qtbackend;

// The window manager's "above" state: a raise from a program that is not active is refused by
// window managers that keep others from stealing the top, the state is not.
void keepOnTop(Window window, bool onTop) {
  const Frame* frame = frameOf(window);
  QWindow* handle = frame && frame->widget ? frame->widget->windowHandle() : nullptr;
  if (handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
    handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

bool driverKeptOnTop(Window window) {
  const Frame* frame = frameOf(window);
  return frame && askedToStayOnTop(frame->widget);
}

// Qt hands the limits to the window manager as the frame's size hints (and keeps to them itself).
void setSizeLimits(Window window, const SizeLimits& limits) {
  const Frame* frame = frameOf(window);
  if (!frame || !frame->widget) return;
  frame->widget->setMinimumSize(limits.minCx, limits.minCy);
  frame->widget->setMaximumSize(limits.maxCx > 0 ? limits.maxCx : QWIDGETSIZE_MAX,
                                limits.maxCy > 0 ? limits.maxCy : QWIDGETSIZE_MAX);
}

SizeLimits driverSizeLimits(Window window) {
  const Frame* frame = frameOf(window);
  if (!frame || !frame->widget) return {};
  const QSize low = frame->widget->minimumSize(), high = frame->widget->maximumSize();
  return {low.width(), low.height(), high.width() == QWIDGETSIZE_MAX ? 0 : high.width(),
          high.height() == QWIDGETSIZE_MAX ? 0 : high.height()};
}

// The offscreen platform has no window order (and says so at every attempt). A window the manager
// keeps above the others by its state is on top already: raised again while another program is
// active, a manager that keeps programs from stealing the top marks it as demanding attention.
void bringToTop(Window window) {
  const Frame* frame = frameOf(window);
  if (!frame || !frame->widget || !underWindowManager()) return;
  if (askedToStayOnTop(frame->widget) && keptAboveByManager(frame->widget)) return;
  raiseKeepingKeyboard(frame->widget);
}
