// Headless controls other than the editing of entry fields: texts, focus, check boxes, lists, spin
// buttons, rectangles and visibility, and the frame's rectangle and visibility (id 0).
#include <algorithm>
#include <string>

#include "platform/headless/headless_state.h"

namespace headless {

namespace {

// Null covers both a missing control and one of another kind, so callers need a single test and a
// call aimed at the wrong kind of control does nothing. The pointer must not be used after a
// notify, since the procedure may destroy the control.
Control* ofKind(Window window, int id, ControlKind kind) {
  Control* control = findControl(window, id);
  return control && control->kind == kind ? control : nullptr;
}

Control* list(Window window, int id) {
  Control* control = findControl(window, id);
  return control && isList(control->kind) ? control : nullptr;
}

// Clamps and notifies when the value changed.
void changeSpinValue(Window window, int id, int value) {
  Control* spin = ofKind(window, id, ControlKind::SpinButton);
  if (!spin) return;
  // std::clamp needs its lower bound not above its upper one, so an upper limit below the lower
  // one is raised to it: with low 5 and high 3 every value becomes 5.
  value = std::clamp(value, spin->low, std::max(spin->low, spin->high));
  if (value == spin->value) return;
  spin->value = value;
  // Comes last, with the new value already stored: the procedure reads the current value, and
  // `spin` may be gone once it returns.
  notify(window, id, NotifySpinChanged);
}

}  // namespace

bool isCheckable(ControlKind kind) { return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton; }


}  // namespace headless

using namespace headless;

std::string windowText(Window window, int id) {
  if (id == 0) {
    const Frame* frame = frameOf(window);
    return frame ? frame->title : std::string();
  }
  const Control* control = findControl(window, id);
  if (!control) return {};
  // The text of a drop-down list is looked up through its selection on each call. setWindowText
  // leaves such a list alone, so its `text` field is no substitute here.
  if (control->kind == ControlKind::DropDownList)
    return control->selection >= 0 ? control->items[static_cast<std::size_t>(control->selection)] : std::string();
  return control->text;
}

bool isChecked(Window window, int id) {
  const Control* box = findControl(window, id);
  return box && isCheckable(box->kind) && box->checked;
}

// Nothing is notified. Unchecking a radio button leaves the rest of its group as it is, so a group
// can end up with none checked.
void setChecked(Window window, int id, bool checked) {
  Control* box = findControl(window, id);
  if (!box || !isCheckable(box->kind)) return;
  box->checked = checked;
  if (box->kind == ControlKind::RadioButton && checked) clearRadioGroup(window, id);
}

// Entries are only added at the end, so the indexes held in `selection` and `current` still mean
// the same entries afterwards.
void listInsertItem(Window window, int id, const std::string& text) {
  if (Control* items = list(window, id)) items->items.push_back(text);
}

// Choosing the entry that is already chosen changes nothing and notifies nothing.
void listSelectItem(Window window, int id, int index) {
  Control* items = list(window, id);
  // An index of -1 is refused too, so a selection can be moved by this call but not dropped;
  // listDeleteAll drops it.
  if (!items || index < 0 || index >= static_cast<int>(items->items.size()) || items->selection == index) return;
  items->selection = index;
  notify(window, id, NotifySelected);
}

int listSelection(Window window, int id) {
  const Control* items = list(window, id);
  return items ? items->selection : -1;
}

std::string listItemText(Window window, int id, int index) {
  const Control* items = list(window, id);
  if (!items || index < 0 || index >= static_cast<int>(items->items.size())) return {};
  return items->items[static_cast<std::size_t>(index)];
}

int listItemCount(Window window, int id) {
  const Control* items = list(window, id);
  return items ? static_cast<int>(items->items.size()) : 0;
}

void listDeleteAll(Window window, int id) {
  if (Control* items = list(window, id)) {
    // Both indexes have to go with the entries: windowText uses a selection of 0 or more as an
    // index without checking it against the size.
    items->items.clear();
    items->selection = -1;
    items->current = -1;
  }
}

void listSetCurrentItem(Window window, int id, int index) {
  Control* items = list(window, id);
  // Here -1 is accepted and means no current entry. The cast keeps the comparison signed; against
  // the unsigned size, -1 would turn into a huge number and be refused. The selection stays as it
  // is and nothing is notified.
  if (items && index >= -1 && index < static_cast<int>(items->items.size())) items->current = index;
}

int listCurrentItem(Window window, int id) {
  const Control* items = list(window, id);
  return items ? items->current : -1;
}

void setToolTip(Window window, int id, const std::string& text) {
  if (Control* control = findControl(window, id)) control->toolTip = text;
}

std::string driverToolTip(Window window, int id) {
  const Control* control = findControl(window, id);
  return control ? control->toolTip : std::string();
}

// A value outside the new limits is brought inside them, and that is a change like any other.
void setSpinLimits(Window window, int id, int low, int high) {
  Control* spin = ofKind(window, id, ControlKind::SpinButton);
  if (!spin) return;
  spin->low = low;
  spin->high = high;
  // The limits must be stored first, because the value is clamped against them. With a value of
  // 50, limits 1 to 20 give 20 and one notification; a value of 10 stays and notifies nothing.
  changeSpinValue(window, id, spin->value);
}

void setSpinValue(Window window, int id, int value) { changeSpinValue(window, id, value); }

int spinValue(Window window, int id) {
  const Control* spin = ofKind(window, id, ControlKind::SpinButton);
  // 0 also stands for a missing spin button, so it does not prove that one exists.
  return spin ? spin->value : 0;
}

WindowRect windowRect(Window window, int id) {
  if (id == 0) {
    const Frame* frame = frameOf(window);
    return frame ? frame->rect : WindowRect{};
  }
  const Control* control = findControl(window, id);
  if (!control) return {};
  WindowRect rect = control->rect;
  // The stored rectangle lies inside the margin, so the margin is added back on all four sides and
  // callers see the outer rectangle they passed to setWindowRect.
  if (hasMargin(*control)) {
    rect.x -= kEntryMargin;
    rect.y -= kEntryMargin;
    rect.cx += 2 * kEntryMargin;
    rect.cy += 2 * kEntryMargin;
  }
  return rect;
}

void setWindowRect(Window window, int id, const WindowRect& rect) {
  if (id == 0) {
    // The frame takes the rectangle as given, without the MsgAdjustWindow that driverRequestRect
    // sends first, so the procedure gets no chance to alter it.
    if (Frame* frame = frameOf(window)) frame->rect = rect;
    return;
  }
  Control* control = findControl(window, id);
  if (!control) return;
  control->rect = rect;
  if (hasMargin(*control)) {
    control->rect.x += kEntryMargin;
    control->rect.y += kEntryMargin;
    // A width or height smaller than two margins is stored as 0, not as a negative size.
    // windowRect then reports two margins, more than was asked for.
    control->rect.cx = std::max(rect.cx - 2 * kEntryMargin, 0);
    control->rect.cy = std::max(rect.cy - 2 * kEntryMargin, 0);
  }
}

void showControl(Window window, int id, bool shown) {
  if (id == 0) {
    if (Frame* frame = frameOf(window)) frame->shown = shown;
  } else if (Control* control = findControl(window, id)) {
    // Only the control's own flag changes. Hiding the frame leaves these flags alone, so showing
    // it again brings back just the controls that were shown before.
    control->shown = shown;
  }
}

// A control is visible when it is shown in a shown frame; a minimized frame keeps its controls.
bool isVisible(Window window, int id) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame) return false;
  if (id == 0) return dialog->frame->shown && !dialog->minimized;
  const Control* control = findControl(window, id);
  return control && control->shown && dialog->frame->shown;
}
