// Controls on their widgets: texts (code page 850 outside, Unicode inside), focus, key presses into
// entry fields, check boxes, lists, spin buttons, rectangles and visibility; id 0 is the frame.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

#include "engine/code_page.h"
#include "platform/qt/qt_state.h"

namespace qtbackend {

namespace {

template <typename W>
W* widgetOf(Window window, int id) {
  const Control* control = findControl(window, id);
  return control ? qobject_cast<W*>(control->widget.data()) : nullptr;
}

QString withoutMnemonics(QString caption) { return caption.replace(QLatin1String("&&"), QLatin1String("&")); }

QString asCaption(const std::string& text) {
  QString caption = fromCp850(text, true);
  return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The key code a keyboard gives a character: letters by their capital, other Latin-1 characters
// by themselves; the text carries the character itself.
int keyOf(QChar character) {
  const QChar upper = character.toUpper();
  return upper.unicode() < 0x100 ? static_cast<int>(upper.unicode()) : static_cast<int>(Qt::Key_unknown);
}

int keyOf(Key key) {
  switch (key) {
    case Key::Backspace: return Qt::Key_Backspace;
    case Key::Left: return Qt::Key_Left;
    case Key::Right: return Qt::Key_Right;
    case Key::Delete: return Qt::Key_Delete;
    case Key::Home: return Qt::Key_Home;
    case Key::End: return Qt::Key_End;
  }
  return Qt::Key_unknown;
}

QWidget* entryWidget(Window window, int id) {
  const Control* control = findControl(window, id);
  return control && isEntry(control->kind) ? control->widget.data() : nullptr;
}

}  // namespace

void deliverKey(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
  if (widget) QCoreApplication::sendEvent(widget, &release);
}

}  // namespace qtbackend

using namespace qtbackend;

std::string windowText(Window window, int id) {
  if (id == 0) {
    const Frame* frame = frameOf(window);
    return frame && frame->widget ? toCp850(frame->widget->windowTitle()) : std::string();
  }
  const Control* control = findControl(window, id);
  if (!control || !control->widget) return {};
  QWidget* widget = control->widget;
  switch (control->kind) {
    case ControlKind::EntryField: return toCp850(static_cast<QLineEdit*>(widget)->text());
    case ControlKind::MultiLineEntry: {
      QString lines = static_cast<QPlainTextEdit*>(widget)->toPlainText();
      return toCp850(lines.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    }
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return toCp850(withoutMnemonics(static_cast<QAbstractButton*>(widget)->text()));
    case ControlKind::GroupBox: return toCp850(withoutMnemonics(static_cast<QGroupBox*>(widget)->title()));
    case ControlKind::StaticText: return toCp850(static_cast<QLabel*>(widget)->text());
    case ControlKind::DropDownList: {
      auto* list = static_cast<QComboBox*>(widget);
      return list->currentIndex() >= 0 ? toCp850(list->currentText()) : std::string();
    }
    case ControlKind::ListBox:
    case ControlKind::SpinButton:
    case ControlKind::FrameRectangle: return {};
  }
  return {};
}

// An entry field cuts the text to its limit and notifies when it changed (QLineEdit compares); it
// shows the new text from its start, so that a number longer than the field is read from its first
// digit. Other controls take the text as their caption.
void setWindowText(Window window, int id, const std::string& text) {
  if (id == 0) {
    const Frame* frame = frameOf(window);
    if (frame && frame->widget) frame->widget->setWindowTitle(fromCp850(text));
    return;
  }
  const Control* control = findControl(window, id);
  if (!control || !control->widget) return;
  QWidget* widget = control->widget;
  switch (control->kind) {
    case ControlKind::EntryField:
      setFieldText(window, id, fromCp850(text));
      break;
    case ControlKind::MultiLineEntry: {
      // The program ends lines with CR LF; the widget with LF.
      auto* field = static_cast<QPlainTextEdit*>(widget);
      const QString now = fromCp850(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
      if (field->toPlainText() != now) field->setPlainText(now);
      break;
    }
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      static_cast<QAbstractButton*>(widget)->setText(asCaption(text));
      fitCaption(*control);
      break;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(asCaption(text));
      break;
    case ControlKind::StaticText:
      static_cast<QLabel*>(widget)->setText(fromCp850(text, true));
      fitCaption(*control);
      break;
    case ControlKind::DropDownList:
    case ControlKind::ListBox:
    case ControlKind::SpinButton:
    case ControlKind::FrameRectangle:
      break;
  }
}

// A text longer than the new limit is cut, and that notifies like any other change.
void setTextLimit(Window window, int id, int limit) { setFieldLimit(window, id, limit); }

namespace qtbackend {

void deliverCharacter(QWidget* widget, char character) {
  const QChar typed(static_cast<char16_t>(cp850ToUnicode(static_cast<unsigned char>(character))));
  deliverKey(widget, keyOf(typed), QString(typed));
}

}  // namespace qtbackend

void typeCharacter(Window window, int id, char character) {
  if (QWidget* widget = entryWidget(window, id)) deliverCharacter(widget, character);
}

void sendKey(Window window, int id, Key key) {
  if (QWidget* widget = entryWidget(window, id)) deliverKey(widget, keyOf(key), QString());
}

bool isChecked(Window window, int id) {
  const auto* box = widgetOf<QAbstractButton>(window, id);
  return box && box->isCheckable() && box->isChecked();
}

// Only a click notifies, and setChecked does not click. Choosing a radio button clears the others
// of its group.
void setChecked(Window window, int id, bool checked) {
  auto* box = widgetOf<QAbstractButton>(window, id);
  if (!box || !box->isCheckable()) return;
  box->setChecked(checked);
  if (checked && qobject_cast<QRadioButton*>(box)) clearRadioGroup(window, id);
}

// A combo box that gets its first entry chooses it; a list that is filled chooses nothing.
void listInsertItem(Window window, int id, const std::string& text) {
  if (auto* list = widgetOf<QComboBox>(window, id)) {
    const QSignalBlocker quiet(list);
    const int chosen = list->currentIndex();
    list->addItem(fromCp850(text));
    list->setCurrentIndex(chosen);
  } else if (auto* items = widgetOf<QListWidget>(window, id)) {
    items->addItem(fromCp850(text));
  }
}

// Choosing the entry that is already chosen changes nothing and notifies nothing.
void listSelectItem(Window window, int id, int index) {
  if (index < 0 || index >= listItemCount(window, id) || index == listSelection(window, id)) return;
  if (auto* list = widgetOf<QComboBox>(window, id))
    list->setCurrentIndex(index);
  else if (auto* items = widgetOf<QListWidget>(window, id))
    items->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

int listSelection(Window window, int id) {
  if (const auto* list = widgetOf<QComboBox>(window, id)) return list->currentIndex();
  if (const auto* items = widgetOf<QListWidget>(window, id)) {
    const QList<QListWidgetItem*> selected = items->selectedItems();
    return selected.isEmpty() ? -1 : items->row(selected.front());
  }
  return -1;
}

std::string listItemText(Window window, int id, int index) {
  if (index < 0 || index >= listItemCount(window, id)) return {};
  if (const auto* list = widgetOf<QComboBox>(window, id)) return toCp850(list->itemText(index));
  if (const auto* items = widgetOf<QListWidget>(window, id)) return toCp850(items->item(index)->text());
  return {};
}

int listItemCount(Window window, int id) {
  if (const auto* list = widgetOf<QComboBox>(window, id)) return list->count();
  if (const auto* items = widgetOf<QListWidget>(window, id)) return items->count();
  return 0;
}

// Emptying a list chooses nothing, so it notifies nothing.
void listDeleteAll(Window window, int id) {
  if (auto* list = widgetOf<QComboBox>(window, id))
    list->clear();
  else if (auto* items = widgetOf<QListWidget>(window, id))
    items->clear();
}

// The current row of a list widget moves without selecting: only a choice selects.
void listSetCurrentItem(Window window, int id, int index) {
  auto* items = widgetOf<QListWidget>(window, id);
  if (!items || index < -1 || index >= items->count()) return;
  items->setCurrentRow(index, QItemSelectionModel::NoUpdate);
  if (index >= 0) items->scrollToItem(items->item(index));
}

int listCurrentItem(Window window, int id) {
  const auto* items = widgetOf<QListWidget>(window, id);
  return items ? items->currentRow() : -1;
}

void setToolTip(Window window, int id, const std::string& text) {
  const Control* control = findControl(window, id);
  if (control && control->widget) control->widget->setToolTip(fromCp850(text));
}

std::string driverToolTip(Window window, int id) {
  const Control* control = findControl(window, id);
  return control && control->widget ? toCp850(control->widget->toolTip()) : std::string();
}

// A value outside the new limits is brought inside them, and that notifies like any change.
void setSpinLimits(Window window, int id, int low, int high) {
  if (auto* spin = widgetOf<QSpinBox>(window, id)) spin->setRange(low, std::max(low, high));
}

void setSpinValue(Window window, int id, int value) {
  if (auto* spin = widgetOf<QSpinBox>(window, id)) spin->setValue(value);
}

int spinValue(Window window, int id) {
  const auto* spin = widgetOf<QSpinBox>(window, id);
  return spin ? spin->value() : 0;
}

WindowRect windowRect(Window window, int id) {
  if (id == 0) {
    const Frame* frame = frameOf(window);
    return frame && frame->widget ? bottomLeftRect(frame->widget, frame->widget->geometry()) : WindowRect{};
  }
  const Control* control = findControl(window, id);
  return control ? control->rect : WindowRect{};
}

void setWindowRect(Window window, int id, const WindowRect& rect) {
  if (id == 0) {
    applyFrameRect(window, rect);
    return;
  }
  const Frame* frame = frameOf(window);
  Control* control = findControl(window, id);
  if (!frame || !control) return;
  control->rect = rect;
  control->rect.cx = std::max(rect.cx, 0);
  control->rect.cy = std::max(rect.cy, 0);
  placeControl(*frame, *control);
  fitCaption(*control);
}

void showControl(Window window, int id, bool shown) {
  if (id == 0) {
    const Frame* frame = frameOf(window);
    if (frame && frame->widget) frame->widget->setVisible(shown);
  } else if (const Control* control = findControl(window, id); control && control->widget) {
    control->widget->setVisible(shown);
  }
}

// A control is visible when it is shown in a shown frame; a minimized frame keeps its controls.
bool isVisible(Window window, int id) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame || !dialog->frame->widget) return false;
  if (id == 0) return dialog->frame->widget->isVisible() && !dialog->minimized;
  const Control* control = findControl(window, id);
  return control && control->widget && control->widget->isVisible();
}
