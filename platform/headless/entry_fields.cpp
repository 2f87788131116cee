// Headless entry fields: their text within its limit, the cursor and the selection, typing and the
// editing keys, undo and redo of the user's changes, each change notified before the call returns.
#include <algorithm>
#include <string>

#include "platform/headless/headless_peek.h"
#include "platform/headless/headless_state.h"

namespace headless {

namespace {

Control* entry(Window window, int id) {
  Control* control = findControl(window, id);
  return control && isEntry(control->kind) ? control : nullptr;
}

bool isReadOnly(const Control& control) { return (control.style & StyleReadOnly) != 0; }

int length(const Control& control) { return static_cast<int>(control.text.size()); }
int selectionStart(const Control& control) { return std::min(control.cursor, control.anchor); }
int selectionEnd(const Control& control) { return std::max(control.cursor, control.anchor); }
bool hasSelection(const Control& control) { return control.cursor != control.anchor; }

void placeCursor(Control& control, int at) {
  control.cursor = control.anchor = std::clamp(at, 0, length(control));
}

void erase(Control& control, int from, int to) {
  control.text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  placeCursor(control, from);
}

// Removes the selection or one character beside the cursor (backward for Backspace); false when
// there was nothing to remove.
bool eraseAtCursor(Control& control, bool backward) {
  if (hasSelection(control)) {
    erase(control, selectionStart(control), selectionEnd(control));
    return true;
  }
  int at = backward ? control.cursor - 1 : control.cursor;
  if (at < 0 || at >= length(control)) return false;
  erase(control, at, at + 1);
  return true;
}

void moveCursor(Control& control, Key key) {
  int to = control.cursor;
  switch (key) {
    case Key::Left: to = hasSelection(control) ? selectionStart(control) : control.cursor - 1; break;
    case Key::Right: to = hasSelection(control) ? selectionEnd(control) : control.cursor + 1; break;
    case Key::Home: to = 0; break;
    case Key::End: to = length(control); break;
    case Key::Backspace:
    case Key::Delete: break;
  }
  placeCursor(control, to);
}

FieldState stateOf(const Control& control) { return {control.text, control.cursor, control.anchor}; }

// Keeps the text within the limit; the cursor stays inside the text.
void cutToLimit(Control& control) {
  if (length(control) <= control.limit) return;
  control.text.resize(static_cast<std::size_t>(control.limit));
  control.cursor = std::min(control.cursor, control.limit);
  control.anchor = std::min(control.anchor, control.limit);
}

}  // namespace

void insertAtCursor(Window window, int id, const std::string& text) {
  Control* control = entry(window, id);
  if (!control || isReadOnly(*control)) return;
  const int from = selectionStart(*control), to = selectionEnd(*control);
  const int room = control->limit - (length(*control) - (to - from));
  const std::string taken = text.substr(0, static_cast<std::size_t>(std::max(room, 0)));
  if (taken.empty() && from == to) return;
  const FieldState before = stateOf(*control);
  control->text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), taken);
  placeCursor(*control, from + static_cast<int>(taken.size()));
  noteEdit(control->edits, before, stateOf(*control));
  notify(window, id, NotifyChanged);
}

}  // namespace headless

using namespace headless;

// A whole new text shows from its start: the cursor stands before it, without a selection, so a
// number longer than the field is read from its first digit.
// Other controls keep the text as their caption; a drop-down list shows its selected entry.
void setWindowText(Window window, int id, const std::string& text) {
  if (id == 0) {
    if (Frame* frame = frameOf(window)) frame->title = text;
    return;
  }
  Control* control = findControl(window, id);
  if (!control || control->kind == ControlKind::DropDownList) return;
  if (!isEntry(control->kind)) {
    control->text = text;
    return;
  }
  std::string before = control->text;
  control->text = text;
  cutToLimit(*control);
  placeCursor(*control, 0);
  forgetEdits(control->edits);  // as the line edit forgets its undo at a new text
  if (control->text != before) notify(window, id, NotifyChanged);
}

// A text longer than the new limit is cut, and that is a change like any other.
void setTextLimit(Window window, int id, int limit) {
  Control* control = entry(window, id);
  if (!control) return;
  control->limit = std::max(limit, 0);
  int before = length(*control);
  cutToLimit(*control);
  if (length(*control) == before) return;
  forgetEdits(control->edits);
  notify(window, id, NotifyChanged);
}

void typeCharacter(Window window, int id, char character) {
  Control* control = entry(window, id);
  if (!control || isReadOnly(*control)) return;
  int from = selectionStart(*control), to = selectionEnd(*control);
  if (length(*control) - (to - from) + 1 > control->limit) return;  // a full field takes nothing
  const FieldState before = stateOf(*control);
  control->text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), 1, character);
  placeCursor(*control, from + 1);
  noteEdit(control->edits, before, stateOf(*control));
  notify(window, id, NotifyChanged);
}

// Backspace and Delete remove the selection, else the character before or after the cursor.
// Left and Right end a selection at its start or its end; Home and End drop it.
void sendKey(Window window, int id, Key key) {
  Control* control = entry(window, id);
  if (!control) return;
  if (key != Key::Backspace && key != Key::Delete) {
    moveCursor(*control, key);
    return;
  }
  if (isReadOnly(*control)) return;
  const FieldState before = stateOf(*control);
  if (!eraseAtCursor(*control, key == Key::Backspace)) return;
  noteEdit(control->edits, before, stateOf(*control));
  notify(window, id, NotifyChanged);
}

namespace platformcore {

// Undo and redo give the field the text and the selection of that step, within its limit.
void backendFieldCommand(Window window, int id, FieldCommand command) {
  Control* control = entry(window, id);
  if (!control) return;
  if (command == FieldCommand::SelectAll) {
    control->anchor = 0;
    control->cursor = length(*control);
    return;
  }
  if (isReadOnly(*control)) return;
  FieldState result;
  const bool taken = command == FieldCommand::Undo ? undoEdit(control->edits, stateOf(*control), result)
                                                   : redoEdit(control->edits, stateOf(*control), result);
  if (!taken) return;
  control->text = result.text;
  cutToLimit(*control);
  control->cursor = std::clamp(result.cursor, 0, length(*control));
  control->anchor = std::clamp(result.anchor, 0, length(*control));
  notify(window, id, NotifyChanged);
}

}  // namespace platformcore

void headlessSelect(Window window, int id, int anchor, int cursor) {
  Control* control = entry(window, id);
  if (!control) return;
  control->anchor = std::clamp(anchor, 0, length(*control));
  control->cursor = std::clamp(cursor, 0, length(*control));
}

int headlessCursor(Window window, int id) {
  const Control* control = entry(window, id);
  return control ? control->cursor : -1;
}

int headlessAnchor(Window window, int id) {
  const Control* control = entry(window, id);
  return control ? control->anchor : -1;
}
