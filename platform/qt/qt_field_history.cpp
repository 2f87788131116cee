// An entry field's undo and redo on its line edit. The user's changes go into the core's bounded
// EditHistory as they happen, and the field's undo keys and menu entries take their steps from
// there. The line edit's own undo notes every character removed or inserted and forgets them only
// when a new text is set: a paste over a whole field of 6,000 characters adds 12,000 entries, so a
// session of pastes would keep them all. It is emptied whenever it has noted more than a little.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "platform/core/backend.h"
#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

// About one entry of the line edit's undo per character; past this many since it was last
// emptied, it is emptied again.
constexpr std::size_t kToolkitUndoLimit = 4096;

QLineEdit* lineEditOf(Window window, int id) {
  const Control* control = findControl(window, id);
  return control && control->kind == ControlKind::EntryField ? qobject_cast<QLineEdit*>(control->widget.data())
                                                              : nullptr;
}

// Positions in characters of the line edit, and in bytes of its text in UTF-8 (the history's).
int bytesBefore(const QString& text, int position) {
  return static_cast<int>(QStringView(text).left(std::clamp(position, 0, static_cast<int>(text.size()))).toUtf8().size());
}

int charactersBefore(const std::string& text, int position) {
  const auto bytes = static_cast<qsizetype>(std::clamp(position, 0, static_cast<int>(text.size())));
  return static_cast<int>(QString::fromUtf8(text.data(), bytes).size());
}

int anchorOf(const QLineEdit& field) {
  if (!field.hasSelectedText()) return field.cursorPosition();
  const int start = field.selectionStart();
  return start == field.cursorPosition() ? start + static_cast<int>(field.selectedText().size()) : start;
}

FieldState stateOf(const QLineEdit& field) {
  const QString text = field.text();
  std::string utf8 = text.toStdString();
  const int cursor = field.cursorPosition(), anchor = anchorOf(field);
  const int size = static_cast<int>(text.size());
  // as many bytes as characters: ASCII only, where positions are the same in both
  if (utf8.size() == static_cast<std::size_t>(size))
    return {std::move(utf8), std::clamp(cursor, 0, size), std::clamp(anchor, 0, size)};
  return {std::move(utf8), bytesBefore(text, cursor), bytesBefore(text, anchor)};
}

void placeSelection(QLineEdit& field, int cursor, int anchor) {
  if (cursor == anchor)
    field.setCursorPosition(cursor);
  else
    field.setSelection(anchor, cursor - anchor);
}

// A new text, even the same one, makes the line edit forget its undo; the selection stays.
void emptyToolkitUndo(QLineEdit& field) {
  if (!field.isUndoAvailable() && !field.isRedoAvailable()) return;
  const int cursor = field.cursorPosition(), anchor = anchorOf(field);
  const QSignalBlocker quiet(&field);
  field.setText(field.text());
  placeSelection(field, cursor, anchor);
}

void dropToolkitUndo(Window window, int id) {
  Control* control = findControl(window, id);
  QLineEdit* field = lineEditOf(window, id);
  if (!control || !field) return;
  control->toolkitDropPending = false;
  if (control->toolkitNoted <= kToolkitUndoLimit) return;
  control->toolkitNoted = 0;
  emptyToolkitUndo(*field);
}

// The text changed: by the user a step of the history, by the program the end of it.
void noteChange(Window window, int id) {
  Control* control = findControl(window, id);
  QLineEdit* field = lineEditOf(window, id);
  if (!control || !field) return;
  const FieldState now = stateOf(*field);
  if (control->changing == Control::Change::ByProgram) {
    forgetEdits(control->edits);
    control->toolkitNoted = 0;
  } else {
    // the same text over itself is no step of the history, but the line edit notes it as well
    control->toolkitNoted += std::max<std::size_t>(noteEdit(control->edits, control->shown, now), 1);
  }
  control->changing = Control::Change::ByUser;
  control->shown = now;
  if (control->toolkitNoted > kToolkitUndoLimit && !control->toolkitDropPending) {
    // not here: the line edit is still inside its change
    control->toolkitDropPending = true;
    QTimer::singleShot(0, field, [window, id] { dropToolkitUndo(window, id); });
  }
}

// The cursor or the selection moved (before the text changes, as Ctrl+Backspace selects the word
// first, or after it).
void noteCursor(Window window, int id) {
  Control* control = findControl(window, id);
  if (const QLineEdit* field = lineEditOf(window, id); control && field) control->shown = stateOf(*field);
}

// The line edit names its menu's entries by its own translation of these words (and the keys
// after them), in whatever language the toolkit speaks: so they are known by them.
bool entryIs(const QAction& action, const char* words) { return action.text().startsWith(QLineEdit::tr(words)); }

}  // namespace

void watchEdits(Window window, int id, QLineEdit* field) {
  QObject::connect(field, &QLineEdit::textChanged, field, [window, id] {
    noteChange(window, id);
    notify(window, id, NotifyChanged);
  });
  QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [window, id] { noteCursor(window, id); });
  QObject::connect(field, &QLineEdit::selectionChanged, field, [window, id] { noteCursor(window, id); });
}

void startEdits(Control& control) {
  if (const auto* field = qobject_cast<const QLineEdit*>(control.widget.data())) control.shown = stateOf(*field);
}

void setFieldText(Window window, int id, const QString& text) {
  Control* control = findControl(window, id);
  QPointer<QLineEdit> field = lineEditOf(window, id);
  if (!control || !field) return;
  control->changing = Control::Change::ByProgram;
  field->setText(text);
  // the same text again changes nothing, and its history ends all the same
  if (Control* still = findControl(window, id); still && still->changing == Control::Change::ByProgram) {
    still->changing = Control::Change::ByUser;
    forgetEdits(still->edits);
    still->toolkitNoted = 0;
  }
  if (field) field->setCursorPosition(0);  // the notification may have destroyed it
}

// The line edit cuts a longer text, and that is the program's change; a text that fits keeps its
// history (the line edit's own undo goes either way).
void setFieldLimit(Window window, int id, int limit) {
  Control* control = findControl(window, id);
  QLineEdit* field = lineEditOf(window, id);
  if (!control || !field) return;
  control->changing = Control::Change::ByProgram;
  field->setMaxLength(std::max(limit, 0));
  if (Control* still = findControl(window, id)) {
    still->changing = Control::Change::ByUser;
    still->toolkitNoted = 0;
  }
}

void noteToolkitUndo(Window window, int id, std::size_t entries) {
  if (Control* control = findControl(window, id)) control->toolkitNoted += entries;
  dropToolkitUndo(window, id);
}

void takeOverEditActions(Window window, int id, QMenu& menu) {
  QLineEdit* field = lineEditOf(window, id);
  const Control* control = findControl(window, id);
  if (!field || !control) return;
  for (QAction* action : menu.actions()) {
    const bool undo = entryIs(*action, "&Undo"), redo = entryIs(*action, "&Redo");
    if (entryIs(*action, "&Paste")) {
      QObject::disconnect(action, &QAction::triggered, field, nullptr);
      QObject::connect(action, &QAction::triggered, field, [window, id] { pasteIntoField(window, id); });
    } else if (undo || redo) {
      QObject::disconnect(action, &QAction::triggered, field, nullptr);
      const FieldCommand command = undo ? FieldCommand::Undo : FieldCommand::Redo;
      action->setEnabled(!field->isReadOnly() && (undo ? canUndo(control->edits) : canRedo(control->edits)));
      QObject::connect(action, &QAction::triggered, field,
                       [window, id, command] { backendFieldCommand(window, id, command); });
    }
  }
}

// The same test as QKeyEvent::matches: the key with its modifiers, less the keypad's and the group
// switch's, among the command's bindings, which the platform theme fixes for the whole run.
bool isEditCommandKey(const QKeyEvent& key, int command) {
  static const QList<QKeySequence> bindings[] = {QKeySequence::keyBindings(QKeySequence::Paste),
                                                 QKeySequence::keyBindings(QKeySequence::Undo),
                                                 QKeySequence::keyBindings(QKeySequence::Redo)};
  const QList<QKeySequence>* of = command == QKeySequence::Paste  ? &bindings[0]
                                  : command == QKeySequence::Undo ? &bindings[1]
                                  : command == QKeySequence::Redo ? &bindings[2]
                                                                  : nullptr;
  if (!of) return key.matches(static_cast<QKeySequence::StandardKey>(command));
  const QKeyCombination pressed((key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier)),
                                static_cast<Qt::Key>(key.key()));
  const QKeySequence search(pressed);
  return of->contains(search);
}

bool fieldUndoKey(Window window, int id, const QKeyEvent& key) {
  if (!lineEditOf(window, id)) return false;
  if (isEditCommandKey(key, QKeySequence::Undo))
    backendFieldCommand(window, id, FieldCommand::Undo);
  else if (isEditCommandKey(key, QKeySequence::Redo))
    backendFieldCommand(window, id, FieldCommand::Redo);
  else
    return false;
  return true;
}

}  // namespace qtbackend

namespace platformcore {

using namespace qtbackend;

// The field takes the step's text and selection at once; then the program hears of the change.
void backendFieldCommand(Window window, int id, FieldCommand command) {
  Control* control = findControl(window, id);
  QLineEdit* field = lineEditOf(window, id);
  if (!control || !field) return;
  if (command == FieldCommand::SelectAll) {
    field->selectAll();
    return;
  }
  if (field->isReadOnly()) return;
  FieldState result;
  const FieldState now = stateOf(*field);
  const bool taken = command == FieldCommand::Undo ? undoEdit(control->edits, now, result)
                                                   : redoEdit(control->edits, now, result);
  if (!taken) return;
  {
    const QSignalBlocker quiet(field);
    field->setText(QString::fromStdString(result.text));
    placeSelection(*field, charactersBefore(result.text, result.cursor), charactersBefore(result.text, result.anchor));
  }
  control->shown = stateOf(*field);
  control->toolkitNoted = 0;
  notify(window, id, NotifyChanged);
}

}  // namespace platformcore
