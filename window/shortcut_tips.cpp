// The tool tips that show the buttons' shortcuts, and the shortcuts' names in both languages.
#include "window/shortcut_tips.h"

#include <cstring>

#include "engine/engine_state.h"
#include "platform/shortcut_table.h"
#include "window/main_window_state.h"

namespace {

// Translates the chords of the shortcut tables for display and sets them as tool tips.
// showAllShortcutTips runs showShortcutTips for the main window and each open tool window, which
// words the chords through chordName.
struct ModifierName {
  const char* written;
  MessagePair shown;
};
constexpr ModifierName kModifierNames[] = {
    {"Alt+", {"Alt+", "Alt+"}}, {"Ctrl+", {"Ctrl+", "Strg+"}}, {"Shift+", {"Shift+", "Umschalt+"}}};

}  // namespace

std::string chordName(const char* chord) {
  std::string name;
  while (*chord) {
    bool modifier = false;
    // Each turn of the outer loop takes one whole modifier or one character, so it stops at the
    // terminating null. In German "Ctrl+S" gives "Strg+" for its first 5 characters, then "S".
    for (const ModifierName& m : kModifierNames) {
      const std::size_t n = std::strlen(m.written);
      if (std::strncmp(chord, m.written, n) == 0) {
        name += chooseText(m.shown);
        chord += n;
        modifier = true;
        break;
      }
    }
    if (!modifier) name += *chord++;
  }
  return name;
}

void showShortcutTips(Window window, int dialogId) {
  const ShortcutTable table = findShortcutTable(dialogId);
  for (int i = 0; i < table.count; ++i) {
    Chord chord;
    // A chord without a modifier gets no tip here.
    if (parseChord(table.rows[i].chord, chord) && chord.modifiers != 0)
      setToolTip(window, table.rows[i].control, chordName(table.rows[i].chord));
  }
}

void showAllShortcutTips() {
  if (mainState.mainWindow != kNoWindow) showShortcutTips(mainState.mainWindow, kMainDialog);
  for (const ToolWindow& tool : kToolWindows)
    if (openWindowOf(tool) != kNoWindow) showShortcutTips(openWindowOf(tool), tool.dialog);
}
