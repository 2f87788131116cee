// The Qt backend's part of every open dialog: its frame widget with the controls' widgets, timers
// and frame state. Shared by the files of platform/qt/ only.
//
// Procedures may create and destroy windows and controls while they are notified, so nothing here
// keeps a pointer to a frame or a control across a call of a procedure: every step looks its
// frame and control up again by handle and id (`frameOf`, `findControl`).
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/core/edit_history.h"

class QDialog;
class QEventLoop;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPoint;
class QTimer;

namespace platformcore {

struct Control {
  int id = 0;
  ControlKind kind = ControlKind::StaticText;
  unsigned style = 0;
  QPointer<QWidget> widget;
  QFont font;  // the template's; a caption that does not fit is drawn smaller
  // Pixels in the client area, origin bottom left; of an entry field with a margin the rectangle
  // around the margin, of a drop-down list the box together with its dropped list.
  WindowRect rect;
  // Of an entry field (qt_field_history.cpp): the user's changes for undo and redo, the field as
  // it stood last (UTF-8, positions in bytes), who makes the change under way, how much the line
  // edit's own undo has noted since it was last emptied, and whether emptying it is on its way.
  EditHistory edits;
  FieldState shown;
  enum class Change { ByUser, ByProgram } changing = Change::ByUser;
  std::size_t toolkitNoted = 0;
  bool toolkitDropPending = false;
};

struct Frame {
  unsigned frameStyle = 0;
  QPointer<QWidget> widget;
  std::vector<Control> controls;
  std::map<int, QPointer<QTimer>> timers;
  QEventLoop* loop = nullptr;  // the modal loop while it runs
  // The frame geometry (Qt's, top left origin) the dialog has agreed to; a resize or move to any
  // other geometry is a request the procedure hears of.
  QRect approved;
  // A window manager that answers a correction with its own geometry again and again: the
  // geometry it answered with, the correction, and how often in a row.
  QRect refused, correction;
  int refusals = 0;
  bool adjusting = false;
  // Shown minimized: until the window manager says whether it took the window on iconic, the
  // frame does not report a restore.
  bool awaitingIconic = false;
  double unitX = 2, unitY = 2;  // pixels per dialog unit
};

}  // namespace platformcore

namespace qtbackend {

using namespace platformcore;

// SIGTERM, SIGHUP and SIGINT end the program as its close does.
void watchTermination();
// True once such a signal came: a message box is then answered with its default unseen.
bool terminationRequested();

// A frame shown minimized stays minimized under a window manager that maps it normally instead.
void keepIconicOnceManaged(Window window);
// The frame asked the window manager to keep it above the others (keepOnTop).
bool askedToStayOnTop(const QWidget* frame);

Control* findControl(Window window, int id);
// The widget of a control, or with id 0 the frame's; nullptr when there is none.
QWidget* widgetOf(Window window, int id = 0);
// False on the offscreen platform, where no window manager answers what a frame asks of it.
bool underWindowManager();
// The frame of the innermost modal dialog whose loop runs, or none: a modal dialog or message box
// without an owner is modal to it.
QWidget* runningModalFrame();
// The open dialog and the control a widget belongs to (the widget or one of its parents).
bool identify(const QWidget* widget, Window& window, int& id);

// While some procedure runs, widgets may be on the call stack, so they are deleted later instead
// of at once.
void discardWidget(QWidget* widget);

inline bool hasMargin(const Control& control) { return platformcore::hasMargin(control.kind, control.style); }

// Code page 850 <-> Unicode. With showControls the control codes show as the glyphs of a PC
// display (the arrows of the button captions).
QString fromCp850(const std::string& text, bool showControls = false);
std::string toCp850(const QString& text);

// Builds the frame and the controls of a dialog from its template, hidden. A dialog with a parent
// stays above it; one owned by it is also placed from the parent's bottom left corner.
void buildDialog(Window window, Frame& frame, const DialogTemplate& from, QWidget* parent, bool owned);
// Places every control's widget by its rectangle (origin bottom left) in the frame's client area.
void placeControls(Frame& frame);
void placeControl(const Frame& frame, const Control& control);
// Draws a caption smaller when it does not fit its control, but never below a legible size.
void fitCaption(const Control& control);

// The screen's area that windows may take (without panels).
QRect screenAreaOf(const QWidget* frame);
// The frame geometry of a rectangle with origin bottom left of the screen, and back.
QRect frameGeometry(const QWidget* frame, const WindowRect& rect);
WindowRect bottomLeftRect(const QWidget* frame, const QRect& geometry);
// Asks the procedure about a requested frame rectangle (MsgAdjustWindow), then applies what it
// agreed to.
void requestFrameRect(Window window, WindowRect rect);
void applyFrameRect(Window window, const WindowRect& rect);

void installEventFilter(QObject* object);
// The program's own modality: a modal dialog, message box or colour chooser blocks the window it
// belongs to and that window's owners, and no other: the windows its owner owns (the tool windows)
// and the help viewer take input beside it. Qt's window modality would block the owner's tool
// windows too. A click on a blocked window brings the blocking one forward.
void beginModal(QWidget* modal, QWidget* owner);
void endModal(QWidget* modal);
// Runs a dialog until it is done, modal to `owner` as above (to nothing else when it has none),
// and returns its result. Every modal thing of the program runs here, so that a termination
// signal reaches each one: after the signal a dialog returns its default answer without being
// shown (a message box its default button, anything else a rejection).
int runBlocking(QDialog& dialog, QWidget* owner);
// Gives every dialog that runBlocking runs, and an open pop-up menu, the default answer; their
// loops return.
void answerBlockingDialogs();
// The top-level window that the last mouse press went to, until the program asks for the keyboard
// for a window itself; none at first.
QWidget* pressedWindow();
void forgetPressedWindow();
// Gives a window that is being shown the keyboard. A window manager that compares user times
// refuses a window mapped while the key that asked for it was down (its release is newer): the
// request is made again with the newest event's time, for a short while, as long as the program
// has the keyboard and the window has not.
void activateWhenMapped(QWidget* window);
// The asking again of activateWhenMapped alone, for a window already asked for.
void askForKeyboard(QWidget* window);
// Raises the window; some window managers (xfwm4) hand a raised window the keyboard too, and for a
// short while the window that had it, when it was another of the program's, asks for it back.
void raiseKeepingKeyboard(QWidget* window);
// The window that asking is going on for (shown, not yet active), or none.
QWidget* windowAskedFor();
// How many mouse presses of the user the program has had.
int userPresses();

// The program's own accessible interfaces (its windows' roles, its open menu): before the
// application object is made and once more right after.
void installAccessibility();
// The names and labels the template gives a dialog's controls, in the toolkit's language; again
// for every open dialog when the language changes.
void nameControls(const Frame& frame, int templateId);
void nameAllControls();
// The window menu at a place of the screen; `extended`, when given, is a field's edit menu that
// the window's entries are added to.
// `id`: the control it was opened on (0: the window's background).
void popupWindowMenu(Window window, int id, const QPoint& where, QMenu* extended);
// A widget's palette from the template's two colours of a control of that kind (kNoColour: that
// side as the palette has it), a colour given for one side only kept readable against the other.
void paletteColours(QWidget* widget, ControlKind kind, int foreground, int background);
// The contrast of two colours (1 to 21), as the web's accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b);
// An entry field's undo is the core's bounded EditHistory, not the line edit's own, which keeps
// every character of every change for as long as the field lives. watchEdits makes a new field
// note the user's changes; a text the program sets ends the history (setFieldText, and
// setFieldLimit when it cuts the text); takeOverEditActions gives a field's standard menu that
// undo instead of the line edit's (backendFieldCommand), and the program's paste
// (pasteIntoField).
void watchEdits(Window window, int id, QLineEdit* field);
void startEdits(Control& control);  // the new control's field as it stands
void setFieldText(Window window, int id, const QString& text);
void setFieldLimit(Window window, int id, int limit);
void takeOverEditActions(Window window, int id, QMenu& menu);
// The toolkit's undo and redo keys beyond the core's chords (QKeySequence::Undo, ::Redo) on an
// entry field: true when the key was one of them and went to the field's own undo.
bool fieldUndoKey(Window window, int id, const QKeyEvent& key);
// A paste made the line edit note about `entries` steps of its own undo (the characters it
// replaced and inserted): when it has noted many, its undo is emptied at once.
void noteToolkitUndo(Window window, int id, std::size_t entries);
void deliverKey(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One typed character (code page 850), as its key press.
void deliverCharacter(QWidget* widget, char character);

}  // namespace qtbackend
