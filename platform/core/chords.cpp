// A chord of the shortcut tables taken apart ("Alt+Shift+V", "Return", "7").
#include <cstring>

#include "platform/shortcut_table.h"

namespace {

struct Named {
  const char* name;
  int key;
};
constexpr Named kModifiers[] = {{"Alt+", ChordAlt}, {"Ctrl+", ChordCtrl}, {"Shift+", ChordShift}};
constexpr Named kKeys[] = {{"Return", ChordReturn}, {"Up", ChordUp},     {"Down", ChordDown}, {"Left", ChordLeft},
                           {"Right", ChordRight},   {"Home", ChordHome}, {"End", ChordEnd},   {"F6", ChordF6}};

}  // namespace

// On false the chord may already hold modifiers, so it counts only after true.
bool parseChord(const char* text, Chord& chord) {
  chord = Chord{};
  if (!text || !*text) return false;
  // Passes repeat until none strips a prefix, so the order is free: "Shift+Alt+V" loses "Shift+"
  // in the first pass and "Alt+" in the second.
  for (bool more = true; more;) {
    more = false;
    for (const Named& m : kModifiers) {
      const std::size_t n = std::strlen(m.name);
      // A prefix with nothing after it stays, so "Alt+" alone fails the one-character test below.
      if (std::strncmp(text, m.name, n) == 0 && text[n] != '\0') {
        chord.modifiers |= static_cast<unsigned>(m.key);
        text += n;
        more = true;
      }
    }
  }
  // Matched before the letter check, so "Shift+Up" keeps its modifier and passes.
  for (const Named& k : kKeys)
    if (std::strcmp(text, k.name) == 0) {
      chord.key = k.key;
      return true;
    }
  if (text[0] == '\0' || text[1] != '\0') return false;
  const unsigned char c = static_cast<unsigned char>(text[0]);
  // Without a modifier any single character passes: "7" is a chord, "Alt+7" is not.
  if (chord.modifiers != 0 && !(c >= 'A' && c <= 'Z')) return false;  // a chord ends in a capital letter
  chord.key = c;
  return true;
}
