// Typing into the main window's fields, the keys sent to them, and the transfers between the
// fields and the clipboard.
#include "window/editing.h"

#include "engine/capacities.h"
#include "engine/engine_state.h"
#include "engine/variables.h"
#include "present/output_formats.h"
#include "window/main_window_state.h"

namespace {

Window mainWindow() { return mainState.mainWindow; }

std::string formulaField() { return windowText(mainWindow(), FormulaField); }

void setFormula(const std::string& text) { setWindowText(mainWindow(), FormulaField, text); }

// One line per joined clipboard line: "12\r\n30\r\n-4" becomes "12+30-4".
std::string joinLines(const std::string& source, std::size_t limit, std::size_t& read) {
  std::string joined;
  bool lineStart = true, plusWritten = false;
  read = 0;
  for (std::size_t i = 0; i < source.size() && read < limit - kJoinReserve; ++i, ++read) {
    const char c = source[i];
    if (c == '\r') {
      if (i + 1 < source.size() && source[i + 1] == '\n') ++i;  // skipped and not counted
      const bool textEnds = i + 1 >= source.size();
      if (!(textEnds || source[i + 1] == '-' || plusWritten)) {
        joined += '+';
        plusWritten = true;
      }
      lineStart = true;
      continue;
    }
    if (c == ' ' && lineStart) continue;
    joined += c;
    lineStart = false;
    if (c != ' ') plusWritten = false;
  }
  return joined;
}

}  // namespace

void rewriteFormula(const std::string& text) {
  setFormula(text);
  sendKey(mainWindow(), FormulaField, Key::End);
}

void typeText(const std::string& text, TypeMode mode) {
  if (mode == TypeOperator && mainState.focusedField == FormulaField && !text.empty()) {
    mainState.formulaFieldText = formulaField();
    std::string& formula = mainState.formulaFieldText;
    if (!formula.empty() && formula.back() == text[0]) {
      formula.back() = ')';
      formula = "(" + formula + text;
      rewriteFormula(formula);
      setFocus(mainWindow(), FormulaField);
      return;
    }
  }
  for (char c : text) {
    setFocus(mainWindow(), mainState.focusedField);
    typeCharacter(mainWindow(), mainState.focusedField, c);
  }
}

void sendFocusedKey(Key key) {
  setFocus(mainWindow(), mainState.focusedField);
  sendKey(mainWindow(), mainState.focusedField, key);
}

// A click into a tool window gives it the keyboard; the main window takes it back after every
// button, so that typing goes on in its field.
void returnFocus() {
  if (anyToolWindowOpen()) setFocus(mainWindow(), mainState.focusedField);
}

bool readClipboardText(std::string& text) {
  if (!readClipboard(text, kClipboardRoom)) return false;
  if (text.size() > kClipboardRoom) text.resize(kClipboardRoom);
  return true;
}

// A poll every tick would fetch a large clipboard whole again and again: it takes the text
// fetched at the last change.
void takeClipboardText(int fieldId, std::string& target, std::size_t limit, bool polling) {
  std::string source;
  if (polling) {
    MainWindowState::PolledClipboard& polled = mainState.polledClipboard;
    const unsigned long changes = clipboardChanges();
    if (!polled.fetched || polled.changes != changes) {
      polled.holdsText = readClipboardText(polled.text);
      polled.changes = changes;
      polled.fetched = true;
    }
    if (!polled.holdsText) return;
    source = polled.text;
  } else if (!readClipboardText(source)) {
    return;
  }
  if (source.empty()) return;
  std::size_t read = 0;
  const std::string joined = joinLines(source, limit, read);
  if (read >= limit - kJoinReserve) return;  // too long for the field
  if (polling && (joined == target || joined == present.resultText || joined.find('=') != std::string::npos)) return;
  if (polling && mainState.clipvar) {
    // each new clipboard text pushes the older ones on through Y, X, W and V
    mainState.suppressRecalc = true;
    setWindowText(mainWindow(), VField, windowText(mainWindow(), WField));
    setWindowText(mainWindow(), WField, windowText(mainWindow(), XField));
    setWindowText(mainWindow(), XField, windowText(mainWindow(), YField));
    setWindowText(mainWindow(), YField, variables.storedZText);
    mainState.suppressRecalc = false;
  }
  target = joined;
  setWindowText(mainWindow(), fieldId, joined);
}

void joinPastedLines(std::string& text) {
  if (text.find_first_of("\r\n") == std::string::npos) return;
  std::string lines;  // the clipboard ends lines with CR LF; a lone LF ends one too
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) lines += '\r';
    lines += text[i];
  }
  std::size_t read = 0;
  text = joinLines(lines, lines.size() + 3, read);
}

void appendVariableLines(std::string& text) {
  constexpr struct {
    char letter;
    int field;
  } kVariables[] = {{'V', VField}, {'W', WField}, {'X', XField}, {'Y', YField}, {'Z', ZField}};
  for (const auto& v : kVariables) {
    bool used = false, inBracket = false;
    // the formula as last read; lines appended to it take part in the search for later letters
    for (char c : mainState.formulaFieldText) {
      if (c == '[') inBracket = true;
      else if (c == ']') inBracket = false;
      else if (!inBracket && (c == v.letter || c == v.letter - 'A' + 'a')) used = true;
    }
    if (used) text += std::string("\r\n") + v.letter + " = " + windowText(mainWindow(), v.field);
  }
}
