// The keyboard's way to the buttons of a dialog, as data beside its template: for every push
// button (and the few other controls a keyboard user cannot reach otherwise) the chord that
// presses it. Both backends bind the chords from these tables; the tool tips and the help show
// them.
//
// A chord is written "Alt+A", "Ctrl+S", "Ctrl+Shift+S", "Alt+Shift+V": modifiers, then a capital
// letter. A chord of one character without a modifier ("7", "+", "e") belongs to a button that
// types that character: the key that types it is its keyboard path, and nothing is bound. The
// keys that move through controls and windows have names ("Return", "Down", "Shift+F6"); no table
// binds them.
//
// The chords of a window reach its buttons while the keys are in it, and also while they are in
// the window that owns it or in another modeless window of that owner: with the keys in the
// formula field, the chords of the open tool windows press their buttons. So no chord may stand
// twice among a window, the modeless windows it owns and their owner.
#pragma once

struct ShortcutTemplate {
  int control;
  const char* chord;
};

// The table of a dialog's template; `count` 0 when the dialog has none.
struct ShortcutTable {
  const ShortcutTemplate* rows = nullptr;
  int count = 0;
};
ShortcutTable findShortcutTable(int dialogId);

// A chord taken apart. `key` is the capital letter, the typed character of a typing button, or
// one of the named keys.
enum ChordModifier : unsigned { ChordAlt = 1u << 0, ChordCtrl = 1u << 1, ChordShift = 1u << 2 };
enum ChordKey : int { ChordReturn = 0x100, ChordUp, ChordDown, ChordLeft, ChordRight, ChordHome, ChordEnd, ChordF6 };
struct Chord {
  unsigned modifiers = 0;
  int key = 0;
};
// "Alt+Shift+V", "Return", "Down", "Shift+F6", "7": false for anything else.
[[nodiscard]] bool parseChord(const char* text, Chord& chord);
