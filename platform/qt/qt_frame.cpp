// The frame of a dialog: its rectangle with origin bottom left of the screen, the requests to move
// or size it that its procedure may correct, minimize and restore, and the events of the frame and
// its controls that become messages (close, Escape, F1, focus).
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

// After the window manager has answered the same correction with the same geometry of its own
// this often in a row, its geometry stands: two that disagree must not resize the window for ever.
constexpr int kRefusalsTaken = 3;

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

void setFrameGeometry(Dialog& dialog, const QRect& geometry) {
  QWidget* frame = dialog.frame;
  dialog.adjusting = true;
  if (!(dialog.frameStyle & FrameSizingBorder)) frame->setFixedSize(geometry.size());
  frame->setGeometry(geometry);
  dialog.adjusting = false;
  dialog.approved = frame->geometry();
  placeControls(dialog);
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

// The user (through the window manager) moved or sized the frame: it already has the new geometry,
// so the procedure's correction is applied afterwards.
void frameMovedOrSized(Window window) {
  Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame || dialog->adjusting || dialog->minimized || dialog->life != Life::Open) return;
  if (dialog->frame->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QRect now = dialog->frame->geometry();
  if (now == dialog->approved) return;
  WindowRect request = bottomLeftRect(dialog->frame, now);
  if (!askProcedure(window, bottomLeftRect(dialog->frame, dialog->approved), request)) return;
  dialog = findDialog(window);
  if (!dialog->frame) return;
  const QRect wanted = wantedGeometry(dialog->frame, request);
  const bool refusedAgain = now == dialog->refused && wanted == dialog->correction;
  dialog->refusals = refusedAgain ? dialog->refusals + 1 : 0;
  if (wanted == now || dialog->refusals >= kRefusalsTaken) {
    dialog->approved = now;
    dialog->refusals = 0;
    return;
  }
  dialog->refused = now;
  dialog->correction = wanted;
  setFrameGeometry(*dialog, wanted);
}

void windowStateChanged(Window window) {
  Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame) return;
  // No frame of the program has a maximize button; a window manager that offers one anyway is
  // refused, before the procedure hears of a size it never asked for.
  const Qt::WindowStates state = dialog->frame->windowState();
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    dialog->frame->setWindowState(state & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    dialog->frame->setGeometry(dialog->approved);
    return;
  }
  const bool minimizedNow = (dialog->frame->windowState() & Qt::WindowMinimized) != 0;
  if (minimizedNow == dialog->minimized) return;
  // The procedure hears of it while isVisible still tells the state before.
  send(window, makeMessage(MsgMinMax, 0, 0, minimizedNow ? 1 : 0));
  if (Dialog* still = findDialog(window)) still->minimized = minimizedNow;
}

void focusChanged(QWidget* now) {
  Window window = kNoWindow;
  int id = 0;
  if (now && identify(now, window, id) && id != 0) giveFocus(window, id);
}

// The Menu key, or Shift+F10, opens a window's menu from the keyboard.
bool isMenuKey(const QKeyEvent* key) {
  return key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

// A paste into an entry field, from the keyboard or from the field's own menu, takes the
// program's way (pasteIntoField) instead of the field's.
bool controlEvent(Window window, int id, QWidget* widget, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(widget);
  if (!field) return false;
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    pasteIntoField(window, id);
    return true;
  }
  const bool menuKey = event->type() == QEvent::KeyPress && isMenuKey(static_cast<QKeyEvent*>(event));
  if (event->type() == QEvent::ContextMenu || menuKey) {
    QPointer<QMenu> menu = field->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
      if (action->objectName() != QLatin1String("edit-paste")) continue;
      QObject::disconnect(action, &QAction::triggered, field, &QLineEdit::paste);
      QObject::connect(action, &QAction::triggered, field, [window, id] { pasteIntoField(window, id); });
    }
    const QPoint where = menuKey ? field->mapToGlobal(field->rect().center())
                                 : static_cast<QContextMenuEvent*>(event)->globalPos();
    if (hasWindowMenu(window))
      popupWindowMenu(window, where, menu);
    else if (!recorded().driverInUse)
      menu->exec(where);
    delete menu;
    return true;
  }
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
          popupWindowMenu(window, at->mapToGlobal(at->rect().center()), nullptr);
          return true;
        }
        if (key == Qt::Key_F1) {
          const Dialog* dialog = findDialog(window);
          send(window, makeMessage(MsgHelp, dialog ? dialog->focus : 0));
          return true;
        }
        return false;
      }
      case QEvent::ContextMenu:
        if (!hasWindowMenu(window)) return false;
        popupWindowMenu(window, static_cast<QContextMenuEvent*>(event)->globalPos(), nullptr);
        return true;
      case QEvent::Resize:
        if (Dialog* dialog = findDialog(window)) placeControls(*dialog);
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

QRect frameGeometry(const QWidget* frame, const WindowRect& rect) {
  const QRect area = screenArea(frame);
  return QRect(area.x() + rect.x, area.y() + area.height() - (rect.y + rect.cy), rect.cx, rect.cy);
}

WindowRect bottomLeftRect(const QWidget* frame, const QRect& geometry) {
  const QRect area = screenArea(frame);
  return {geometry.x() - area.x(), area.y() + area.height() - (geometry.y() + geometry.height()), geometry.width(),
          geometry.height()};
}

void requestFrameRect(Window window, WindowRect rect) {
  Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame || dialog->minimized) return;
  if (!askProcedure(window, bottomLeftRect(dialog->frame, dialog->frame->geometry()), rect)) return;
  dialog = findDialog(window);
  if (dialog->frame) setFrameGeometry(*dialog, wantedGeometry(dialog->frame, rect));
}

void applyFrameRect(Window window, const WindowRect& rect) {
  Dialog* dialog = findDialog(window);
  if (dialog && dialog->frame) setFrameGeometry(*dialog, wantedGeometry(dialog->frame, rect));
}

void restoreWindow(Window window) {
  Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->minimized) return;
  send(window, makeMessage(MsgMinMax, 0, 0, 0));
  dialog = findDialog(window);
  if (!dialog) return;
  dialog->minimized = false;
  if (dialog->frame) dialog->frame->showNormal();
}

void installEventFilter(QObject* object) {
  // One filter for the application; it goes with the application object.
  static QPointer<EventFilter> filter;
  if (!filter) {
    filter = new EventFilter;
    filter->setParent(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, filter, [](QWidget*, QWidget* now) { focusChanged(now); });
  }
  object->installEventFilter(filter);
}

}  // namespace qtbackend

using namespace qtbackend;

void minimizeWindow(Window window) {
  Dialog* dialog = findDialog(window);
  if (!dialog || dialog->minimized) return;
  send(window, makeMessage(MsgMinMax, 0, 0, 1));
  dialog = findDialog(window);
  if (!dialog) return;
  dialog->minimized = true;
  if (dialog->frame) dialog->frame->showMinimized();
}

// The window manager's "above" state: a raise from a program that is not active is refused by
// window managers that keep others from stealing the top, the state is not.
void keepOnTop(Window window, bool onTop) {
  const Dialog* dialog = findDialog(window);
  QWindow* handle = dialog && dialog->frame ? dialog->frame->windowHandle() : nullptr;
  if (handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
    handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

bool driverKeptOnTop(Window window) {
  const Dialog* dialog = findDialog(window);
  const QWindow* handle = dialog && dialog->frame ? dialog->frame->windowHandle() : nullptr;
  return handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Qt hands the limits to the window manager as the frame's size hints (and keeps to them itself).
void setSizeLimits(Window window, const SizeLimits& limits) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame) return;
  dialog->frame->setMinimumSize(limits.minCx, limits.minCy);
  dialog->frame->setMaximumSize(limits.maxCx > 0 ? limits.maxCx : QWIDGETSIZE_MAX,
                                limits.maxCy > 0 ? limits.maxCy : QWIDGETSIZE_MAX);
}

SizeLimits driverSizeLimits(Window window) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame) return {};
  const QSize low = dialog->frame->minimumSize(), high = dialog->frame->maximumSize();
  return {low.width(), low.height(), high.width() == QWIDGETSIZE_MAX ? 0 : high.width(),
          high.height() == QWIDGETSIZE_MAX ? 0 : high.height()};
}

// The offscreen platform has no window order (and says so at every attempt).
void bringToTop(Window window) {
  const Dialog* dialog = findDialog(window);
  if (dialog && dialog->frame && QGuiApplication::platformName() != QLatin1String("offscreen")) dialog->frame->raise();
}
