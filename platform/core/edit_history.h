// An entry field's undo and redo: the user's last changes of its text, kept within a bound of
// bytes and of steps, so that a long session of edits and pastes holds only its newest ones. Both
// backends keep one per entry field and take the same steps; the texts are the backend's own bytes
// (its cursor positions count in its own characters).
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace platformcore {

// What is kept of a field's changes at most: their texts (both the removed and the inserted one)
// within kEditHistoryBytes, and no more than kEditHistorySteps undo steps. The newest step is kept
// whatever its size (a field's text at most twice).
inline constexpr std::size_t kEditHistoryBytes = 64 * 1024;
inline constexpr std::size_t kEditHistorySteps = 100;

struct FieldState {
  std::string text;
  int cursor = 0;
  int anchor = 0;  // the other end of the selection; equal to `cursor` without one
};

// One change: at byte `at` the text `removed` gave way to `inserted`, and where the cursor and the
// selection stood before and after.
struct EditStep {
  std::size_t at = 0;
  std::string removed, inserted;
  int cursorBefore = 0, anchorBefore = 0, cursorAfter = 0, anchorAfter = 0;
  bool typing = false;  // characters typed one after the other: the next one joins the step
};

struct EditHistory {
  std::deque<EditStep> undo;   // oldest first
  std::vector<EditStep> redo;  // the newest undone step last
  std::size_t bytes = 0;       // the texts of both
};

// The user changed the field from `before` to `after` (typing, a deletion, a paste): the change
// becomes the newest undo step, and what was undone can no longer be redone. A character typed
// right behind the characters typed before joins their step. No change, no step. Returns the
// bytes the change removed and inserted.
std::size_t noteEdit(EditHistory& history, const FieldState& before, const FieldState& after);
// The program set the field's text: its history ends.
void forgetEdits(EditHistory& history);
// From the field as it stands (`now`), the state before the newest change (undo) or after the
// newest undone one (redo), which the field takes. False when there is none, or when `now` is not
// what the step left (the history is then forgotten).
bool undoEdit(EditHistory& history, const FieldState& now, FieldState& result);
bool redoEdit(EditHistory& history, const FieldState& now, FieldState& result);
bool canUndo(const EditHistory& history);
bool canRedo(const EditHistory& history);

}  // namespace platformcore
