// The headless backend's memory: every open window with its controls, and what reached the user.
// Shared by the files of platform/headless/ only.
//
// Procedures may create and destroy windows and controls while they are notified, so nothing here
// keeps a pointer to a window or a control across a call of a procedure: every step looks its
// window and control up again by handle and id (`findWindow`, `findControl`).
#pragma once

#include <climits>
#include <deque>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog_life.h"
#include "platform/dialog_template.h"
#include "platform/driver.h"
#include "platform/window_system.h"

namespace headless {

// Dialog units become pixels at a fixed rate here; the program measures every rectangle at run
// time and never assumes a scale.
inline constexpr int kPixelsPerUnitX = 2;
inline constexpr int kPixelsPerUnitY = 2;
// An entry field with a margin is reported, and placed, by the rectangle around its margin.
inline constexpr int kEntryMargin = 3;
// What an entry field holds until the program sets its limit; a multi-line field holds any text.
inline constexpr int kEntryFieldLimit = 32;
inline constexpr int kNoLimit = INT_MAX;
// The range of a spin button until the program sets its limits.
inline constexpr int kSpinLow = 0;
inline constexpr int kSpinHigh = 100;
// The command a dialog receives for its Escape key.
inline constexpr int kCancelCommand = 2;

struct Control {
  int id = 0;
  ControlKind kind = ControlKind::StaticText;
  unsigned style = 0;
  std::string text;
  int cursor = 0;  // between characters: 0 is before the first one
  int anchor = 0;  // the other end of the selection; equal to `cursor` when nothing is selected
  int limit = kNoLimit;
  bool checked = false;
  std::vector<std::string> items;
  int selection = -1;
  int low = kSpinLow, high = kSpinHigh, value = kSpinLow;
  bool shown = true;
  WindowRect rect;  // pixels; of an entry field with a margin, the rectangle inside the margin
};

using Life = DialogLife;

struct DialogWindow {
  int templateId = 0;
  DialogProcedure procedure = nullptr;
  Window owner = kNoWindow;
  bool modal = false;
  Life life = Life::Open;
  int result = 0;
  std::string title;
  WindowRect rect;
  bool shown = false;
  bool minimized = false;
  int focus = 0;  // the control that has the focus while this window is active; 0: none
  bool onTop = false;  // kept above other windows
  std::vector<MenuEntry> menu;  // what the program appended to the window's menu
  SizeLimits sizeLimits;
  std::list<Control> controls;  // a list: destroying one control moves no other
  std::map<int, int> timers;  // timer id -> interval in milliseconds
};

struct State {
  std::map<Window, DialogWindow> windows;
  void (*script)(void*) = nullptr;
  void* scriptContext = nullptr;
  bool clipboardHoldsText = false;
  std::string clipboard;
  std::vector<RecordedMessageBox> messageBoxes;
  std::deque<MessageBoxAnswer> answers;
  int beeps = 0;
  bool waitPointer = false;
  bool mouseButton2 = false;
  Window active = kNoWindow;  // the window that has the keyboard
  bool helpBookOpen = false;
  HelpBook helpBook;
  std::vector<ShownHelp> helpShown;
  std::deque<int> menuChoices;
};

State& state();
// Forgets everything; window handles keep counting, so a handle from before never names a new window.
void resetState();
Window newHandle();

DialogWindow* findWindow(Window window);
Control* findControl(Window window, int id);
// Neither dismissed nor being destroyed.
bool isOpen(Window window);

// Hands a message to the window's procedure: its answer, or 0 when there is no such window.
int send(Window window, const Message& message);
void notify(Window window, int id, int code);

bool isEntry(ControlKind kind);  // entry fields and multi-line entry fields
bool isList(ControlKind kind);   // list boxes and drop-down lists
bool isCheckable(ControlKind kind);  // check boxes and radio buttons
void uncheckRadioGroup(Window window, int id);

// Gives a control of the window the focus; an entry field that did not have it is notified.
void giveFocus(Window window, int id);
// A shown window that the user or the program turns to becomes the active one.
void activate(Window window);
// Inserts `text` at the cursor of an entry field, replacing a selection, as far as its limit
// allows; one change notification.
void insertAtCursor(Window window, int id, const std::string& text);
// Destroys a window now: MsgDestroy, then the windows it owns, then it is forgotten.
// Returns the result it was dismissed with.
int destroyWindow(Window window);
// The default handling of a close: the dialog is dismissed with 0.
void closeByDefault(Window window);

}  // namespace headless
