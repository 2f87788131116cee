// The keyboard beyond typing, on either backend: an entry field's own chords (select all, undo,
// redo), the chords of the shortcut tables, Return on a focused push button, the arrows in a radio group and in a list box, F6 from window to window. A
// backend hands over each key chord that reaches a control; what is done here is what a click or a
// choice would do.
#include <algorithm>
#include <vector>

#include "platform/core/backend.h"
#include "platform/shortcut_table.h"

namespace platformcore {

namespace {

bool reachable(Window window, int id) {
  return isOpen(window) && isVisible(window, 0) && isVisible(window, id) && controlOf(window, id);
}

// The control of the window that the chord presses, or 0.
int boundControl(Window window, const Chord& chord) {
  const Dialog* dialog = findDialog(window);
  if (!dialog) return 0;
  const ShortcutTable table = findShortcutTable(dialog->templateId);
  for (int i = 0; i < table.count; ++i) {
    Chord bound;
    if (parseChord(table.rows[i].chord, bound) && bound.modifiers != 0 && bound.modifiers == chord.modifiers &&
        bound.key == chord.key)
      return table.rows[i].control;
  }
  return 0;
}

// The windows whose chords the keys of `window` reach: its own, then those of its owner when it
// is modeless, and those of the other modeless windows of that owner. A modal window keeps its
// chords and the keys to itself.
std::vector<Window> chordFamily(Window window) {
  std::vector<Window> family{window};
  const Dialog* dialog = findDialog(window);
  if (!dialog) return family;
  const Window root = !dialog->modal && dialog->owner != kNoWindow ? dialog->owner : window;
  if (root != window) family.push_back(root);
  for (const auto& [handle, other] : dialogs())
    if (other.owner == root && !other.modal && other.life == Life::Open && handle != window) family.push_back(handle);
  return family;
}

bool pressShortcut(Window window, const Chord& chord) {
  for (Window member : chordFamily(window)) {
    const int id = boundControl(member, chord);
    if (id == 0) continue;
    // a button the user cannot see (under the history list, say) is not pressed by its chord either
    if (reachable(member, id)) backendClick(member, id);
    return true;
  }
  return false;
}

// The radio buttons of the group that `id` belongs to, in the template's order.
std::vector<int> radioGroupOf(Window window, int id) {
  std::vector<int> group;
  const Dialog* dialog = findDialog(window);
  if (!dialog) return group;
  const DialogTemplate& from = *findDialogTemplate(dialog->templateId);
  for (int i = 0; i < from.controlCount; ++i)
    if (sameRadioGroup(from, id, from.controls[i].id) && reachable(window, from.controls[i].id))
      group.push_back(from.controls[i].id);
  return group;
}

constexpr struct {
  const char* chord;
  FieldCommand command;
} kFieldChords[] = {{"Ctrl+A", FieldCommand::SelectAll},
                    {"Ctrl+Z", FieldCommand::Undo},
                    {"Ctrl+Shift+Z", FieldCommand::Redo},
                    {"Ctrl+Y", FieldCommand::Redo}};

bool fieldChord(const Chord& chord, FieldCommand& command) {
  for (const auto& row : kFieldChords) {
    Chord bound;
    if (parseChord(row.chord, bound) && bound.modifiers == chord.modifiers && bound.key == chord.key) {
      command = row.command;
      return true;
    }
  }
  return false;
}

bool arrowChoosing = false;

// The arrows go round the group; the radio button they reach is chosen, as by a click.
bool moveInRadioGroup(Window window, int id, int step) {
  const std::vector<int> group = radioGroupOf(window, id);
  const auto at = std::find(group.begin(), group.end(), id);
  if (at == group.end()) return false;
  const int n = static_cast<int>(group.size());
  const int next = group[static_cast<std::size_t>(((at - group.begin()) + step + n) % n)];
  setFocus(window, next);
  if (reachable(window, next)) {
    const bool outer = arrowChoosing;
    arrowChoosing = true;
    backendClick(window, next);
    arrowChoosing = outer;
  }
  return true;
}

// Up and Down move the list's current entry without choosing it; Return chooses it.
bool moveInList(Window window, int id, int key) {
  const int count = listItemCount(window, id);
  if (count == 0) return true;
  const int current = listCurrentItem(window, id);
  int next = current;
  switch (key) {
    case ChordUp: next = current < 0 ? count - 1 : current - 1; break;
    case ChordDown: next = current < 0 ? 0 : current + 1; break;
    case ChordHome: next = 0; break;
    case ChordEnd: next = count - 1; break;
    default: return false;
  }
  listSetCurrentItem(window, id, std::clamp(next, 0, count - 1));
  return true;
}

// A window waits for a modal dialog that it owns, directly or through its owners' chain.
bool blocked(Window window) {
  for (const auto& [handle, other] : dialogs()) {
    if (!other.modal || other.life != Life::Open || handle == window) continue;
    for (Window owner = other.owner; owner != kNoWindow;) {
      if (owner == window) return true;
      const Dialog* next = findDialog(owner);
      owner = next ? next->owner : kNoWindow;
    }
  }
  return false;
}

// The windows F6 goes through from `window`: the family whose chords its keys reach (a window,
// the modeless windows its owner owns, and that owner), in the order they were opened, as far as
// they are on the screen and take input.
std::vector<Window> windowCycle(Window window) {
  std::vector<Window> family = chordFamily(window);
  std::sort(family.begin(), family.end());  // handles count up as the windows open
  std::vector<Window> cycle;
  for (Window member : family)
    if (member == window || (isOpen(member) && isVisible(member, 0) && !blocked(member))) cycle.push_back(member);
  return cycle;
}

// Where the keys land in a window they move to: its focus control while it can take them, else
// its first shown tab stop; in a radio group, the button chosen in it.
int landingControl(Window window) {
  const Dialog* dialog = findDialog(window);
  if (!dialog) return 0;
  int id = reachable(window, dialog->focus) ? dialog->focus : 0;
  const DialogTemplate& from = *findDialogTemplate(dialog->templateId);
  for (int i = 0; id == 0 && i < from.controlCount; ++i)
    if ((from.controls[i].style & StyleTabStop) && reachable(window, from.controls[i].id)) id = from.controls[i].id;
  const ControlTemplate* control = controlOf(window, id);
  if (control && control->kind == ControlKind::RadioButton && !isChecked(window, id))
    for (int other : radioGroupOf(window, id))
      if (isChecked(window, other)) return other;
  return id;
}

// F6 (step 1) and Shift+F6 (step -1): the keys go to the next or the previous window of the
// cycle, round from the last to the first.
void moveToWindow(Window window, int step) {
  const std::vector<Window> cycle = windowCycle(window);
  const auto at = std::find(cycle.begin(), cycle.end(), window);
  if (cycle.size() < 2 || at == cycle.end()) return;
  const int n = static_cast<int>(cycle.size());
  const Window next = cycle[static_cast<std::size_t>(((at - cycle.begin()) + step + n) % n)];
  if (const int id = landingControl(next); id != 0)
    setFocus(next, id);
  else
    activate(next);
}

}  // namespace

bool pressChord(Window window, int id, const Chord& chord) {
  if (!isOpen(window)) return false;
  if (chord.key == ChordF6 && (chord.modifiers & ~ChordShift) == 0) {
    moveToWindow(window, (chord.modifiers & ChordShift) ? -1 : 1);
    return true;
  }
  const ControlTemplate* control = id != 0 && reachable(window, id) ? controlOf(window, id) : nullptr;
  if (FieldCommand command; control && control->kind == ControlKind::EntryField && fieldChord(chord, command)) {
    backendFieldCommand(window, id, command);
    return true;
  }
  if (chord.modifiers != 0) return pressShortcut(window, chord);
  if (!control) return false;
  switch (control->kind) {
    case ControlKind::PushButton:
      if (chord.key != ChordReturn) return false;
      backendClick(window, id);
      return true;
    case ControlKind::RadioButton:
      if (chord.key == ChordUp || chord.key == ChordLeft) return moveInRadioGroup(window, id, -1);
      if (chord.key == ChordDown || chord.key == ChordRight) return moveInRadioGroup(window, id, +1);
      return false;
    case ControlKind::ListBox:
      if (chord.key == ChordReturn) {
        if (const int current = listCurrentItem(window, id); current >= 0) listSelectItem(window, id, current);
        return true;
      }
      return moveInList(window, id, chord.key);
    default:
      return false;
  }
}

}  // namespace platformcore

bool choiceFromKeyboard() { return platformcore::arrowChoosing; }
