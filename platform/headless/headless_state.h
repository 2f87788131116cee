// The headless backend's memory: every open window's frame with its controls, and what reached the
// user beyond the core's record. Shared by the files of platform/headless/ only.
//
// Procedures may create and destroy windows and controls while they are notified, so nothing here
// keeps a pointer to a frame or a control across a call of a procedure: every step looks its
// window and control up again by handle and id (`frameOf`, `findControl`).
#pragma once

#include <climits>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/core/core.h"
#include "platform/core/edit_history.h"

namespace platformcore {

// A control's state, kept in memory.
struct Control {
  int id = 0;
  ControlKind kind = ControlKind::StaticText;
  unsigned style = 0;
  std::string text;
  int cursor = 0;  // between characters: 0 is before the first one
  int anchor = 0;  // the other end of the selection; equal to `cursor` when nothing is selected
  int limit = INT_MAX;
  EditHistory edits;  // of an entry field: the user's changes, for undo and redo
  bool checked = false;
  std::vector<std::string> items;
  int selection = -1;
  int current = -1;  // the entry the keyboard stands on
  std::string toolTip;
  int low = kSpinLow, high = kSpinHigh, value = kSpinLow;
  bool shown = true;
  WindowRect rect;  // pixels; of an entry field with a margin, the rectangle inside the margin
};

struct Frame {
  std::string title;
  WindowRect rect;
  bool shown = false;
  bool onTop = false;  // kept above other windows
  SizeLimits sizeLimits;
  std::list<Control> controls;  // a list: destroying one control moves no other
  std::map<int, int> timers;  // timer id -> interval in milliseconds
};

}  // namespace platformcore

namespace headless {

using namespace platformcore;

// Dialog units become pixels at a fixed rate here; the program measures every rectangle at run
// time and never assumes a scale.
inline constexpr int kPixelsPerUnitX = 2;
inline constexpr int kPixelsPerUnitY = 2;

struct State {
  bool clipboardHoldsText = false;
  std::string clipboard;
  unsigned long clipboardChanges = 0;
  int clipboardReads = 0;
  Window active = kNoWindow;  // the window that has the keyboard
};

State& state();

Control* findControl(Window window, int id);
inline bool hasMargin(const Control& control) { return platformcore::hasMargin(control.kind, control.style); }
bool isCheckable(ControlKind kind);  // check boxes and radio buttons

// Inserts `text` at the cursor of an entry field, replacing a selection, as far as its limit
// allows; one change notification.
void insertAtCursor(Window window, int id, const std::string& text);

}  // namespace headless
