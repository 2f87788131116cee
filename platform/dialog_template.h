// Dialog templates: every dialog of the program as data. Both window-system backends build their
// dialogs from these tables; nothing else knows a coordinate.
#pragma once

enum class ControlKind {
  EntryField,      // one line of text
  PushButton,
  CheckBox,
  GroupBox,
  DropDownList,    // a combo box whose list drops down; its height includes the dropped list
  StaticText,
  SpinButton,      // numeric
  ListBox,
  MultiLineEntry,  // several lines, word wrap
  RadioButton,     // one of a group: from a control with StyleGroupStart to the next one
  FrameRectangle,  // an outline drawn in the foreground colour, without text
};

enum ControlStyle : unsigned {
  StyleReadOnly = 1u << 0,
  StyleMargin = 1u << 1,     // entry field drawn with a margin around its text
  StyleTabStop = 1u << 2,
  StyleGroupStart = 1u << 3,
  StyleHidden = 1u << 4,     // not visible at start
  StyleNoFocus = 1u << 5,    // a click does not take the keyboard focus (all push buttons)
  StyleWordWrap = 1u << 6,
  StyleLeftAligned = 1u << 7,
};

enum FrameStyle : unsigned {
  FrameTitleBar = 1u << 0,
  FrameSystemMenu = 1u << 1,
  FrameMinimizeButton = 1u << 2,
  FrameSizingBorder = 1u << 3,  // else a fixed dialog border
  FrameTaskList = 1u << 4,
  FrameVisible = 1u << 5,
  FrameColourMenu = 1u << 6,  // the window's menu lets the user set and drop its controls' colours
};

inline constexpr int kNoColour = -1;

struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;  // code page 850; 0x1B 0x1A 0x19 are the arrows left, right, down; 0xF6 is the division sign
  int x, y, cx, cy;  // dialog units, origin bottom left, y upward
  const char* font;  // "8.Helv", "10.System VIO", ... or nullptr for the dialog's font
  int foreground;    // 0xRRGGBB or kNoColour
  int background;
  unsigned style;
};

struct DialogTemplate {
  int id;
  const char* title;
  int x, y, cx, cy;  // dialog units
  unsigned frame;
  const ControlTemplate* controls;
  int controlCount;
};

// The template of one control of a dialog, or nullptr.
inline const ControlTemplate* findControlTemplate(const DialogTemplate& dialog, int id) {
  for (int i = 0; i < dialog.controlCount; ++i)
    if (dialog.controls[i].id == id) return &dialog.controls[i];
  return nullptr;
}

// Whether radio buttons `a` and `b` are of one group: a group runs from a control with
// StyleGroupStart to the next one. False when either is no radio button.
inline bool sameRadioGroup(const DialogTemplate& dialog, int a, int b) {
  int group = 0, groupOfA = -1, groupOfB = -1;
  for (int i = 0; i < dialog.controlCount; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    if (c.style & StyleGroupStart) ++group;
    if (c.kind != ControlKind::RadioButton) continue;
    if (c.id == a) groupOfA = group;
    if (c.id == b) groupOfB = group;
  }
  return groupOfA >= 0 && groupOfA == groupOfB;
}

// What the program provides: its templates (resources/dialog_templates.cpp; the platform's
// contract tests bring templates of their own).

// The template of a dialog id, or nullptr.
const DialogTemplate* findDialogTemplate(int id);

// What a screen reader says for a control that has no caption of its own (an entry field, the
// spin button), in the program's language, or nullptr: the control's caption is its name.
const char* accessibleNameOf(int dialogId, int controlId);

// What a screen reader says before a control's own name, in the program's language, or nullptr:
// the label of a list whose name is the entry it shows, the name of a group of radio buttons (for
// each of them).
const char* accessibleLabelOf(int dialogId, int controlId);
