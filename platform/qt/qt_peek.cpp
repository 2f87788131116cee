// The Qt backend seen and driven from outside the window-system layer, for its own tests: widgets
// as drawn, and input through Qt's own paths (QTest's mouse and key events, the window's state,
// close events, the clipboard as other programs use it).
#include "platform/qt/qt_peek.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QGroupBox>
#include <QPalette>
#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QContextMenuEvent>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "platform/qt/qt_state.h"

using namespace qtbackend;

namespace {

// Buttons and group boxes write a literal ampersand as two, so "Save && Quit" is returned as "Save
// & Quit". A single mnemonic mark stays in the text, and other kinds of widget give an empty
// caption.
QString captionOf(QWidget* widget) {
  QString caption;
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    caption = button->text().replace(QLatin1String("&&"), QLatin1String("&"));
  else if (auto* group = qobject_cast<QGroupBox*>(widget))
    caption = group->title().replace(QLatin1String("&&"), QLatin1String("&"));
  else if (auto* label = qobject_cast<QLabel*>(widget))
    caption = label->text();
  return caption;
}

// The frame remembers its focus widget even while the window is inactive, so keys find their
// target without activation. Callers must handle null, which means that the window has no widget.
QWidget* keyTarget(Window window) {
  const Frame* frame = frameOf(window);
  if (!frame || !frame->widget) return nullptr;
  QWidget* focused = frame->widget->focusWidget();
  return focused ? focused : frame->widget.data();
}

const char* iconName(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Critical: return "critical";
    case QMessageBox::Warning: return "warning";
    case QMessageBox::Information: return "information";
    case QMessageBox::Question: return "question";
    case QMessageBox::NoIcon: break;
  }
  return "none";
}

}  // namespace

ShownControl qtShownControl(Window window, int id) {
  ShownControl shown;
  QWidget* widget = widgetOf(window, id);
  if (!widget) return shown;
  shown.exists = true;
  const QString caption = captionOf(widget);
  shown.caption = caption.toStdString();
  const QRect g = widget->geometry();
  shown.geometry = {g.x(), g.y(), g.width(), g.height()};
  // QFontInfo tells the size of the font really found, which can differ from the one asked for.
  shown.points = QFontInfo(widget->font()).pointSizeF();
  // Some monospace fonts do not say so (QFontInfo::fixedPitch); their glyphs do.
  const QFontMetrics metrics(widget->font());
  shown.monospace = metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
  const QRect ink = metrics.tightBoundingRect(caption);
  // Width is judged by the advance and height by the ink: a caption 80 wide fits a widget of 80,
  // one of 81 does not.
  shown.captionFits = metrics.horizontalAdvance(caption) <= widget->width() && ink.height() <= widget->height();
  // the roles the widget paints its text and its face with
  QPalette::ColorRole text = widget->foregroundRole(), face = widget->backgroundRole();
  // Push buttons are tested first because they are also QAbstractButtons and would otherwise get
  // the window's text colour from the next branch.
  if (qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
    text = QPalette::ButtonText;
    face = QPalette::Button;
  } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget)) {
    text = QPalette::WindowText;  // a check box writes its caption in the window's text colour
  } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget) ||
             qobject_cast<QAbstractSpinBox*>(widget)) {
    text = QPalette::Text;
    face = QPalette::Base;
  }
  const QPalette& palette = widget->palette();
  // The mask drops the alpha byte, so 0xFF2A2A2E becomes 0x2A2A2E and the int is never negative.
  shown.foreground = static_cast<int>(palette.color(text).rgb() & 0xFFFFFF);
  shown.background = static_cast<int>(palette.color(face).rgb() & 0xFFFFFF);
  shown.contrast = contrast(palette.color(text), palette.color(face));
  return shown;
}

// Negative coordinates count from the right or bottom edge: in an image 100 wide, -1 means column
// 99, while -101 is still outside. The result -1 cannot be mistaken for a colour, as colours run
// from 0 to 0xFFFFFF.
int qtDrawnPixel(Window window, int id, int x, int y) {
  QWidget* widget = widgetOf(window, id);
  if (!widget) return -1;
  const QImage image = widget->grab().toImage();
  if (x < 0) x += image.width();
  if (y < 0) y += image.height();
  if (!image.valid(x, y)) return -1;
  return static_cast<int>(image.pixel(x, y) & 0xFFFFFF);
}

std::vector<ShownListLine> qtHelpViewerList(const std::string& accessibleName) {
  std::vector<ShownListLine> lines;
  for (QWidget* top : QApplication::topLevelWidgets())
    for (QListWidget* list : top->findChildren<QListWidget*>()) {
      // Lists are found by the accessible name that the viewer gives them. The list on the tab
      // that is not in front is not visible, so it yields no lines.
      if (list->accessibleName() != QString::fromStdString(accessibleName) || !list->isVisible()) continue;
      const int room = list->viewport()->width();
      for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QRect rect = list->visualItemRect(item);
        // the text as it wraps in the item's width, less the margins the style keeps around it
        const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, rect.width() - 8, 1 << 20),
                                                              Qt::TextWordWrap, item->text());
        lines.push_back({item->text().toStdString(),
                         rect.left() >= 0 && rect.right() < room && needed.height() <= rect.height() &&
                             needed.width() <= rect.width()});
      }
    }
  return lines;
}

namespace {

QTextBrowser* shownHelpPage() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible())
      if (auto* page = top->findChild<QTextBrowser*>()) return page;
  return nullptr;
}

}  // namespace

// An empty result means either that no viewer is visible or that its page has no text.
std::string qtHelpViewerPage() {
  QTextBrowser* page = shownHelpPage();
  if (!page) return "";
  (void)page->grab();  // lays the page out and draws it, its images with it
  return page->toPlainText().toStdString();
}

void qtHelpViewerFollowLink(const std::string& target) {
  // Emitting the signal runs the viewer's own link handler, so the target need not occur on the
  // shown page.
  if (QTextBrowser* page = shownHelpPage()) emit page->anchorClicked(QUrl(QString::fromStdString(target)));
}

// True only if an enabled button was clicked; a missing viewer, an unknown caption and a disabled
// button all give false. The search stays within the viewer's own window.
bool qtHelpViewerPress(const std::string& caption) {
  QTextBrowser* page = shownHelpPage();
  if (!page) return false;
  for (QPushButton* button : page->window()->findChildren<QPushButton*>())
    if (button->text() == QString::fromStdString(caption)) {
      if (!button->isEnabled()) return false;
      button->click();
      return true;
    }
  return false;
}

void qtUseSystemPalette(bool dark) {
  // Starting from the style's standard palette removes the colours of an earlier dark call. Roles
  // not set below keep the style's values, even in the dark palette.
  QPalette palette = QApplication::style()->standardPalette();
  if (dark) {
    const QColor light(0xE6, 0xE6, 0xE6);
    palette.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2E));
    palette.setColor(QPalette::WindowText, light);
    palette.setColor(QPalette::Base, QColor(0x1C, 0x1C, 0x20));
    palette.setColor(QPalette::Text, light);
    palette.setColor(QPalette::Button, QColor(0x36, 0x36, 0x3B));
    palette.setColor(QPalette::ButtonText, light);
  }
  QApplication::setPalette(palette);
}

int qtClientHeight(Window window) {
  QWidget* frame = widgetOf(window, 0);
  return frame ? frame->height() : 0;
}

// This is the limit on entries shown at once when the list drops down, not the number of entries
// it holds.
int qtDroppedEntries(Window window, int id) {
  auto* list = qobject_cast<QComboBox*>(widgetOf(window, id));
  return list ? list->maxVisibleItems() : 0;
}

bool qtLineEditKeepsUndo(Window window, int id) {
  const auto* field = qobject_cast<QLineEdit*>(widgetOf(window, id));
  // Redo counts too: after everything has been undone, the history is left only there.
  return field && (field->isUndoAvailable() || field->isRedoAvailable());
}

bool qtWaitUntilActive(Window window, int milliseconds) {
  QWidget* frame = widgetOf(window, 0);
  return frame && QTest::qWaitForWindowActive(frame, milliseconds);
}

// Keeps going for the whole time even when no event is waiting, so timers that fall due meanwhile
// can fire. With 0 the loop body never runs.
void qtProcessEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The click reaches whatever widget is on top at that place, as a real one does.
void qtUserClick(Window window, int id) {
  QWidget* widget = widgetOf(window, id);
  QWidget* frame = widgetOf(window, 0);
  if (!widget || !frame) return;
  // For a direct child at (100, 50) sized 80 by 20, the centre (39, 9) becomes (139, 59) in the
  // frame. The click is then mapped back into the coordinates of the widget found there.
  const QPoint middle = widget->mapTo(frame, widget->rect().center());
  QWidget* target = frame->childAt(middle);
  if (!target) target = frame;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(frame, middle));
}

// Mouse button 2 gives the widget under the pointer a context menu event, as the window system does.
void qtUserRightClick(Window window, int id) {
  QWidget* widget = widgetOf(window, id);
  if (!widget) return;
  const QPoint middle = widget->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
  // sendEvent delivers at once and does not take ownership, so the event may live on the stack. A
  // handler that runs a menu's own loop holds this call until the menu closes.
  QCoreApplication::sendEvent(widget, &event);
}

void qtUserPress(Window window, UserKey key) {
  QWidget* target = keyTarget(window);
  if (!target) return;
  switch (key) {
    case UserKey::Escape: QTest::keyClick(target, Qt::Key_Escape); break;
    case UserKey::F1: QTest::keyClick(target, Qt::Key_F1); break;
    case UserKey::Tab: QTest::keyClick(target, Qt::Key_Tab); break;
    case UserKey::Paste: QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); break;
    // Undo and redo go through the standard sequences because their keys differ between platforms.
    case UserKey::Undo: QTest::keySequence(target, QKeySequence(QKeySequence::Undo)); break;
    case UserKey::Redo: QTest::keySequence(target, QKeySequence(QKeySequence::Redo)); break;
    case UserKey::Menu: QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier); break;
  }
}

// Each character as a key press with its text (QTest's own typing knows ASCII only).
void qtUserTypes(Window window, const std::string& utf8) {
  for (const QChar character : QString::fromStdString(utf8)) {
    // The target is looked up for each character, since a key press can move the focus or close
    // the window; in the latter case the rest is dropped.
    QWidget* target = keyTarget(window);
    if (!target) return;
    const QChar upper = character.toUpper();
    // Qt's codes for Latin-1 keys equal the upper-case character: "a" gives 0x41, which is Key_A.
    // A character beyond that range, such as the euro sign, gets code 0 and arrives through its
    // text alone.
    const auto code = static_cast<Qt::Key>(upper.unicode() < 0x100 ? upper.unicode() : 0);
    QTest::sendKeyEvent(QTest::Click, target, code, QString(character), Qt::NoModifier);
  }
}

void qtWindowManagerResize(Window window, int cx, int cy) {
  // The size is that of the client area, and Qt holds it within the widget's minimum and maximum.
  if (QWidget* frame = widgetOf(window, 0)) frame->resize(cx, cy);
}

void qtWindowManagerSetState(Window window, FrameState state) {
  QWidget* frame = widgetOf(window, 0);
  if (!frame) return;
  // Only these two bits are replaced, so others such as full screen survive. For a state that is
  // neither minimized nor maximized nothing is added, which restores the window.
  const Qt::WindowStates kept = frame->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  const Qt::WindowState added = state == FrameState::Minimized   ? Qt::WindowMinimized
                                : state == FrameState::Maximized ? Qt::WindowMaximized
                                                                 : Qt::WindowNoState;
  frame->setWindowState(kept | added);
}

void qtWindowManagerClose(Window window) {
  // close() sends a close event first, and the frame can refuse it and stay open.
  if (QWidget* frame = widgetOf(window, 0)) frame->close();
}

void qtOtherProgramCopies(const std::string& utf8) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
}

std::string qtClipboardSeenByOtherPrograms() { return QGuiApplication::clipboard()->text().toStdString(); }

namespace {

// Looks for the box every few milliseconds: it is shown by a call that has not been made yet.
void answerWhenShown(const QString& button, ShownMessageBox* seen, int attemptsLeft) {
  QMessageBox* box = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible()) box = shown;
  // When the attempts run out the search ends silently, leaving seen untouched and no button
  // pressed.
  if (!box) {
    if (attemptsLeft > 0)
      QTimer::singleShot(10, qApp, [button, seen, attemptsLeft] { answerWhenShown(button, seen, attemptsLeft - 1); });
    return;
  }
  // The box is recorded before any click, because a click can close it.
  if (seen) {
    seen->text = box->text().toStdString();
    seen->title = box->windowTitle().toStdString();
    seen->icon = iconName(box->icon());
    QStringList names;
    for (QAbstractButton* b : box->buttons()) names << b->text().remove(QLatin1Char('&'));
    // Sorting makes the result independent of the platform's button order: Yes and No always read
    // "No Yes".
    names.sort();
    seen->buttons = names.join(QLatin1Char(' ')).toStdString();
  }
  // The caption must match exactly once the mnemonic mark is removed; without a match the box
  // stays open.
  for (QAbstractButton* b : box->buttons())
    if (b->text().remove(QLatin1Char('&')) == button) b->click();
}

}  // namespace

void qtAnswerNextMessageBox(const std::string& button, ShownMessageBox* seen) {
  const QString wanted = QString::fromStdString(button);
  // Must be called before the box is shown, since a modal box blocks its caller while its loop
  // runs these timers. 500 further tries, 10 ms apart, make about five seconds, and seen must stay
  // valid for that long.
  QTimer::singleShot(0, qApp, [wanted, seen] { answerWhenShown(wanted, seen, 500); });
}

// popupWindowMenu reads the same flag, so window menus also open and wait from here on instead of
// taking the scripted choice.
void qtShowMessageBoxes() { recorded().driverInUse = false; }

std::vector<int> qtWindowIconSizes() {
  std::vector<int> sizes;
  for (const QSize& size : QApplication::windowIcon().availableSizes()) sizes.push_back(size.width());
  return sizes;
}

bool qtWindowIconShowsFile(const std::string& pngFile) {
  const QImage file(QString::fromStdString(pngFile), "PNG");
  if (file.isNull()) return false;
  const QImage shown = QApplication::windowIcon().pixmap(file.size()).toImage();
  // The file's image makes the same trip through a pixmap as the icon's, so a change of pixel
  // format on the way does not count as a difference. The size is compared because an icon may
  // return a smaller pixmap than requested.
  return shown.size() == file.size() && shown == QPixmap::fromImage(file).toImage();
}
