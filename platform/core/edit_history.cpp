// An entry field's undo and redo within a bound: each change is kept as the text it replaced and
// the text that replaced it, not as the whole text, and the oldest changes go first.
#include "platform/core/edit_history.h"

#include <algorithm>

namespace platformcore {

namespace {

std::size_t selectionStart(const FieldState& state) {
  return static_cast<std::size_t>(std::max(0, std::min(state.cursor, state.anchor)));
}

std::size_t sizeOf(const EditStep& step) { return step.removed.size() + step.inserted.size(); }

// The step that turns `before` into `after`. The change begins at the cursor or the selection
// (before or after it), not at the first differing byte: in "1+1" a "1" typed after the first "1"
// is an insertion there, although the texts would also agree on a longer start.
EditStep changeBetween(const FieldState& before, const FieldState& after) {
  const std::string& a = before.text;
  const std::string& b = after.text;
  const std::size_t limit = std::min({a.size(), b.size(), selectionStart(before), selectionStart(after)});
  std::size_t prefix = 0;
  while (prefix < limit && a[prefix] == b[prefix]) ++prefix;
  std::size_t suffix = 0;
  const std::size_t room = std::min(a.size(), b.size()) - prefix;
  while (suffix < room && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  EditStep step;
  step.at = prefix;
  step.removed = a.substr(prefix, a.size() - prefix - suffix);
  step.inserted = b.substr(prefix, b.size() - prefix - suffix);
  step.cursorBefore = before.cursor;
  step.anchorBefore = before.anchor;
  step.cursorAfter = after.cursor;
  step.anchorAfter = after.anchor;
  step.typing = step.removed.empty() && step.inserted.size() == 1 && before.cursor == before.anchor &&
                after.cursor == after.anchor;
  return step;
}

// The text holds `part` at `at`.
bool holds(const std::string& text, std::size_t at, const std::string& part) {
  return at <= text.size() && part.size() <= text.size() - at && text.compare(at, part.size(), part) == 0;
}

// The text with `part` at `at` replaced by `by`.
std::string replaced(const std::string& text, std::size_t at, const std::string& part, const std::string& by) {
  return text.substr(0, at) + by + text.substr(at + part.size());
}

void dropOldest(EditHistory& history) {
  while (history.undo.size() > 1 && (history.bytes > kEditHistoryBytes || history.undo.size() > kEditHistorySteps)) {
    history.bytes -= sizeOf(history.undo.front());
    history.undo.pop_front();
  }
}

}  // namespace

std::size_t noteEdit(EditHistory& history, const FieldState& before, const FieldState& after) {
  if (before.text == after.text) return 0;
  EditStep step = changeBetween(before, after);
  const std::size_t changed = sizeOf(step);
  for (const EditStep& undone : history.redo) history.bytes -= sizeOf(undone);
  history.redo.clear();
  if (!history.undo.empty()) {
    EditStep& newest = history.undo.back();
    if (step.typing && newest.typing && newest.at + newest.inserted.size() == step.at &&
        newest.cursorAfter == before.cursor && newest.anchorAfter == before.anchor) {
      newest.inserted += step.inserted;
      newest.cursorAfter = step.cursorAfter;
      newest.anchorAfter = step.anchorAfter;
      history.bytes += step.inserted.size();
      return changed;
    }
  }
  history.bytes += changed;
  history.undo.push_back(std::move(step));
  dropOldest(history);
  return changed;
}

void forgetEdits(EditHistory& history) { history = EditHistory{}; }

bool undoEdit(EditHistory& history, const FieldState& now, FieldState& result) {
  if (history.undo.empty()) return false;
  EditStep step = std::move(history.undo.back());
  history.undo.pop_back();
  if (!holds(now.text, step.at, step.inserted)) {
    forgetEdits(history);
    return false;
  }
  result.text = replaced(now.text, step.at, step.inserted, step.removed);
  result.cursor = step.cursorBefore;
  result.anchor = step.anchorBefore;
  // typing after an undo starts a step of its own
  if (!history.undo.empty()) history.undo.back().typing = false;
  step.typing = false;
  history.redo.push_back(std::move(step));
  return true;
}

bool redoEdit(EditHistory& history, const FieldState& now, FieldState& result) {
  if (history.redo.empty()) return false;
  EditStep step = std::move(history.redo.back());
  history.redo.pop_back();
  if (!holds(now.text, step.at, step.removed)) {
    forgetEdits(history);
    return false;
  }
  result.text = replaced(now.text, step.at, step.removed, step.inserted);
  result.cursor = step.cursorAfter;
  result.anchor = step.anchorAfter;
  history.undo.push_back(std::move(step));
  return true;
}

bool canUndo(const EditHistory& history) { return !history.undo.empty(); }
bool canRedo(const EditHistory& history) { return !history.redo.empty(); }

}  // namespace platformcore
