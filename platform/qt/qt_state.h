// The Qt backend's bookkeeping: every open dialog with its widgets, timers and frame state, and
// what the driver records. Shared by the files of platform/qt/ only.
//
// Procedures may create and destroy windows and controls while they are notified, so nothing here
// keeps a pointer to a dialog or a control across a call of a procedure: every step looks its
// dialog and control up again by handle and id (`findDialog`, `findControl`).
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog_life.h"
#include "platform/dialog_template.h"
#include "platform/driver.h"
#include "platform/window_system.h"

class QEventLoop;
class QMenu;
class QPoint;
class QTimer;

namespace qtbackend {

// SIGTERM, SIGHUP and SIGINT end the program as its close does.
void watchTermination();
// True once such a signal came: a message box is then answered with its default unseen.
bool terminationRequested();

// An entry field with a margin is reported, and placed, by the rectangle around its margin.
inline constexpr int kEntryMargin = 3;
// What an entry field holds until the program sets its limit.
inline constexpr int kEntryFieldLimit = 32;
// The range of a spin button until the program sets its limits.
inline constexpr int kSpinLow = 0;
inline constexpr int kSpinHigh = 100;
// The command a dialog receives for its Escape key.
inline constexpr int kCancelCommand = 2;

struct Control {
  int id = 0;
  ControlKind kind = ControlKind::StaticText;
  unsigned style = 0;
  QPointer<QWidget> widget;
  QFont font;  // the template's; a caption that does not fit is drawn smaller
  // Pixels in the client area, origin bottom left; of an entry field with a margin the rectangle
  // around the margin, of a drop-down list the box together with its dropped list.
  WindowRect rect;
};

using Life = DialogLife;

struct Dialog {
  int templateId = 0;
  unsigned frameStyle = 0;
  DialogProcedure procedure = nullptr;
  Window owner = kNoWindow;
  bool modal = false;
  Life life = Life::Open;
  int result = 0;
  QPointer<QWidget> frame;
  std::vector<Control> controls;
  std::map<int, QPointer<QTimer>> timers;
  QEventLoop* loop = nullptr;  // the modal loop while it runs
  bool minimized = false;
  int focus = 0;  // the control last notified of the focus; 0: none
  // The frame geometry (Qt's, top left origin) the dialog has agreed to; a resize or move to any
  // other geometry is a request the procedure hears of.
  QRect approved;
  // A window manager that answers a correction with its own geometry again and again: the
  // geometry it answered with, the correction, and how often in a row.
  QRect refused, correction;
  int refusals = 0;
  bool adjusting = false;
  double unitX = 2, unitY = 2;  // pixels per dialog unit
};

struct Recorded {
  void (*script)(void*) = nullptr;
  void* scriptContext = nullptr;
  bool driverInUse = false;
  std::vector<RecordedMessageBox> messageBoxes;
  std::deque<MessageBoxAnswer> answers;
  int beeps = 0;
  bool waitPointer = false;
  bool mouseButton2Set = false;
  bool mouseButton2 = false;
  std::vector<ShownHelp> helpShown;
};

std::map<Window, Dialog>& dialogs();
Recorded& recorded();
Window newHandle();

Dialog* findDialog(Window window);
Control* findControl(Window window, int id);
// The open dialog and the control a widget belongs to (the widget or one of its parents).
bool identify(const QWidget* widget, Window& window, int& id);

// Hands a message to the window's procedure: its answer, or 0 when there is no such window.
int send(Window window, const Message& message);
void notify(Window window, int id, int code);
// True while some procedure runs: widgets may be on the call stack then, so they are deleted
// later instead of at once.
bool insideProcedure();
void discardWidget(QWidget* widget);

bool isEntry(ControlKind kind);  // entry fields and multi-line entry fields
bool isList(ControlKind kind);   // list boxes and drop-down lists
bool hasMargin(const Control& control);

// Code page 850 <-> Unicode. With showControls the control codes show as the glyphs of a PC
// display (the arrows of the button captions).
QString fromCp850(const std::string& text, bool showControls = false);
std::string toCp850(const QString& text);

// Builds the frame and the controls of a dialog from its template, hidden. A dialog with a parent
// stays above it; one owned by it is also placed from the parent's bottom left corner.
void buildDialog(Window window, Dialog& dialog, const DialogTemplate& from, QWidget* parent, bool owned);
// Places every control's widget by its rectangle (origin bottom left) in the frame's client area.
void placeControls(Dialog& dialog);
void placeControl(const Dialog& dialog, const Control& control);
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

// Gives a control the focus; an entry field that did not have it is notified.
void giveFocus(Window window, int id);
// The same through its widget, without activating the window.
void focusControl(Window window, int id);
void restoreWindow(Window window);
void closeAsUser(Window window);     // MsgClose, then the default handling
void pressEscape(Window window);     // the cancel command, then the default handling
void installEventFilter(QObject* object);
// The window menu at a place of the screen; `extended`, when given, is a field's edit menu that
// the window's entries are added to.
bool hasWindowMenu(Window window);
void popupWindowMenu(Window window, const QPoint& where, QMenu* extended);
// A paste into an entry field: the procedure hears of the clipboard's text and may rewrite it,
// then it is inserted at the cursor as far as the field's limit allows.
void pasteIntoField(Window window, int id);
void deliverKey(QWidget* widget, int qtKey, const QString& text);
// One typed character (code page 850), as its key press.
void deliverCharacter(QWidget* widget, char character);

void noteDriverUse();
void forgetAllDialogs();

}  // namespace qtbackend
