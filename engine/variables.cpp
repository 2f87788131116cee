// Variable substitution with the Z bookkeeping and the solver's hooks.
#include "engine/variables.h"

#include "engine/engine_state.h"
#include "engine/text_primitives.h"

VariableState variables;

void resetVariables() { variables = VariableState{}; }

namespace {

bool isCodeCharacter(const std::string& text, std::size_t i) {
  return i >= 2 && text[i - 2] == '#' && (text[i - 1] == 'a' || text[i - 1] == 'A');
}

int fieldOf(char letter) {
  switch (letter) {
    case 'V': return FieldV;
    case 'W': return FieldW;
    case 'X': return FieldX;
    case 'Y': return FieldY;
    default: return FieldZ;
  }
}

std::string readField(int field) {
  const VariableSeam& seam = hooks.variables;
  return seam.readField ? seam.readField(field, seam.context) : std::string();
}


// Uppercases the variable letters and blanks comment contents; 1 when a variable occurs.
int normalizeVariables(std::string& text) {
  bool comment = false;
  int has = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    // outside a comment only a letter or a bracket of a comment matters
    if (!comment && !isLetterChar(c) && c != '[' && c != ']') continue;
    if (c == '[') {
      comment = true;
      continue;
    }
    if (c == ']') {
      comment = false;
      continue;
    }
    if (comment) {
      c = ' ';
      continue;
    }
    if (isCodeCharacter(text, i)) continue;
    if (c >= 'v' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'V' && c <= 'Z') {
      has = 1;
      if (c != 'Z' && c == variables.wantedLetter) variables.wantedLetterSeen = true;
    }
  }
  return has;
}

// The first occurrence of the letter in formulaText that is no character of a #a code.
int findVariable(char letter, std::size_t& position) {
  const std::string& text = engine.formulaText;
  for (std::size_t i = text.find(letter); i != std::string::npos; i = text.find(letter, i + 1)) {
    if (!isCodeCharacter(text, i)) {
      position = i;
      return 1;
    }
  }
  return 0;
}

}  // namespace

void substituteVariables() {
  const int has = normalizeVariables(engine.formulaText);
  engine.errorText.clear();
  const bool previousZInUse = variables.zInUse;
  variables.zInUse = false;
  if (!has) return;
  for (;;) {
    std::size_t at = 0;
    char letter = 0;
    if (findVariable('Z', at)) {
      letter = 'Z';
      variables.zSeen = true;
      variables.zInUse = true;
      if (!previousZInUse) {
        // Bring the Z field up to date first; its change evaluates the formula with Z in use.
        bringZFieldUp();
        return;
      }
    } else {
      for (char candidate : {'X', 'Y', 'V', 'W'}) {
        if (findVariable(candidate, at)) {
          letter = candidate;
          break;
        }
      }
    }
    if (variables.substitutionDepth++ > kSubstitutionTurns) return;
    if (!letter) return;
    const int field = fieldOf(letter);
    std::string text;
    if (field == variables.solverUnknownField) {
      text = variables.solverProbeText;
      variables.solverUnknownUsed = true;
    } else {
      text = readField(field);
    }
    if (text.empty()) {
      engine.errorText = std::string(1, letter) +
                         chooseText("  variable entryfield empty", "  Variable Eingabefeld leer");
      return;
    }
    normalizeVariables(text);
    text += ')';
    engine.formulaText[at] = '(';
    engine.formulaText.insert(at + 1, text);
  }
}

void bringZFieldUp() {
  if (!hooks.variables.setZField) return;
  const bool wasUpdating = variables.zFieldUpdating;
  variables.zFieldUpdating = true;
  hooks.variables.setZField(variables.storedZText, hooks.variables.context);
  variables.zFieldUpdating = wasUpdating;
}
