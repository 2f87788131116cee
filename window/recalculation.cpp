// The recalculation cycle and the undo snapshots it takes.
#include "window/recalculation.h"

#include "engine/capacities.h"
#include "engine/engine_state.h"
#include "engine/variables.h"
#include "present/evaluation_path.h"
#include "present/output_formats.h"
#include "window/editing.h"
#include "window/history.h"
#include "window/main_window_state.h"

namespace {

Window mainWindow() { return mainState.mainWindow; }

std::string readField(int fieldId, void*) { return windowText(mainState.mainWindow, fieldId); }

// Setting the Z field notifies like a user edit: the window stores the text and, when there is
// one, recalculates with Z in use before this returns.
void setZField(const std::string& text, void*) { setWindowText(mainState.mainWindow, ZField, text); }

// A text of its own that begins with "[" and ends with its first "]" names a stored formula.
bool isLoneComment(const std::string& text) {
  return !text.empty() && text[0] == '[' && text.find(']') == text.size() - 1;
}

void showWarnings() {
  mainState.warningsText = warningsLine();
  if (mainState.programmersWindow != kNoWindow) sendUserMessage(mainState.programmersWindow, UmShowWarnings, 0);
}

// The snapshot joins the undo stack; the oldest formulas go as far as the stack holds more than
// kUndoStackBytes (the newest one stays).
void pushUndoSnapshot() {
  std::vector<std::string>& stack = mainState.undoStack;
  stack.push_back(mainState.undoSnapshot);
  std::size_t bytes = 0, kept = 0;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it, ++kept) {
    bytes += sizeof(std::string) + it->size();
    if (bytes > kUndoStackBytes && kept > 0) break;
  }
  stack.erase(stack.begin(), stack.end() - static_cast<std::ptrdiff_t>(kept));
}

}  // namespace

VariableSeam mainWindowVariableSeam() {
  VariableSeam seam;
  seam.readField = readField;
  seam.setZField = setZField;
  seam.zFieldEcho = ZFieldEcho::Quiet;  // an entry field notifies only when its text changes
  return seam;
}

void recalculate() {
  if (mainState.suppressRecalc) return;
  if (mainState.snapshotPending) {
    pushUndoSnapshot();
    mainState.snapshotPending = false;
  }
  mainState.formulaFieldText = windowText(mainWindow(), FormulaField);

  std::string recalled = mainState.formulaFieldText;
  if (isLoneComment(recalled) && findHistoryEntry(recalled, HistoryCopy)) {
    mainState.formulaFieldText = recalled;
    fillFieldsFromEntry(mainState.formulaFieldText);  // its formula field runs the cycle
    sendFocusedKey(Key::Home);
    return;
  }

  const int ok = evaluateForDisplay(mainState.formulaFieldText);
  if (!ok) {
    setWindowText(mainWindow(), ResultField, "");
    setWindowText(mainWindow(), StatusLine, engine.errorText);
    if (mainState.minimized && variables.zInUse) setWindowText(mainWindow(), 0, chooseText("error", "Fehler"));
  } else {
    setWindowText(mainWindow(), ResultField, present.resultText);
    setWindowText(mainWindow(), StatusLine, "");
    if (mainState.minimized && variables.zInUse) setWindowText(mainWindow(), 0, present.resultText);
    if (mainState.autoclip) copyToClipboard(present.resultText);
    mainState.stableTicks = 0;
  }
  if (zFieldUnused()) setWindowText(mainWindow(), ZField, "");
  showWarnings();
  // the blanks of an incomplete formula say nothing
  mainState.news = ok ? present.resultText : engine.errorText.find_first_not_of(' ') == std::string::npos ? "" : engine.errorText;
  startTimer(mainWindow(), kNewsTimer, kNewsMilliseconds);  // again at every keystroke: heard in a pause
}

void tellNews() {
  stopTimer(mainWindow(), kNewsTimer);
  announce(mainWindow(), mainState.news);
}

void undoTick() {
  ++mainState.stableTicks;
  if (mainState.stableTicks == 3 && engine.errorText.empty()) {
    const std::string& formula = mainState.formulaFieldText;
    if (!formula.empty() && (mainState.undoStack.empty() || formula != mainState.undoStack.back())) {
      mainState.undoSnapshot = formula;
      mainState.snapshotPending = true;
    }
    mainState.stableTicks = 0;
  }
}

void setMainTitle() {
  std::string title = std::string("Numora ") + kVersion;
  if (mainState.historyFileNamed) title += " " + mainState.historyFile;
  if (title.size() > kTitleRoom) title.resize(kTitleRoom);
  setWindowText(mainState.mainWindow, 0, title);
}
