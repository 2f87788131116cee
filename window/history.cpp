// The history list in memory and its list box.
#include "window/history.h"

#include "engine/capacities.h"
#include "window/main_window_state.h"

HistoryState history;

// Forgets the default formula together with the entries.
void resetHistory() { history = HistoryState{}; }

namespace {

// The controls that the list box covers, hidden while it is shown.
constexpr int kCoveredControls[] = {
    BackspaceButton, HomeButton, LeftButton, RightButton, EndButton, DeleteButton, HelpButton, AutoclipBox,
    ClipvarBox, OutputFormatList, PrecisionSpin, VButton, WButton, XButton, YButton, VField, WField, XField,
    YField, FunctionsButton, ReciprocalButton, PercentButton, AllClearButton, UndoButton, Digit8Button,
    Digit9Button, PowerButton, MinuteButton, CommentBracketsButton, Digit5Button, Digit6Button, TimesButton,
    DivideButton, RegressionButton, Digit2Button, Digit3Button, PlusButton, MinusButton, DecimalButton,
    ExponentButton, OpenBracketButton, CloseBracketButton, OutputFormatGroup, PrecisionLabel,
};

// An entry that starts with a square bracket is a comment; showHistoryList uses this to split the
// history into its two lists.
bool isCommentEntry(const std::string& entry) { return !entry.empty() && entry[0] == '['; }

// 0 stands for a letter without a variable field here, Z among them.
int fieldOfLetter(char c) {
  switch (c) {
    case 'V': case 'v': return VField;
    case 'W': case 'w': return WField;
    case 'X': case 'x': return XField;
    case 'Y': case 'y': return YField;
    default: return 0;
  }
}

// The last ";" outside square brackets, or npos.
std::size_t lastSeparator(const std::string& text) {
  std::size_t found = std::string::npos;
  // A bracket left open hides every separator after it. In "2+3 [a;b]; X = 1" the semicolon before
  // X is found, not the one in the comment.
  bool inBracket = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') inBracket = true;
    else if (text[i] == ']') inBracket = false;
    else if (text[i] == ';' && !inBracket) found = i;
  }
  return found;
}

std::string withoutOneBlank(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

}  // namespace

void addHistoryEntry(const std::string& text) {
  history.entries.push_back(text);
  // The 9 is the length of "[default]": "[default] X+1" makes X+1 the default formula, and the tag
  // alone an empty one. A later default replaces an earlier one.
  if (text.find("[default]") != std::string::npos) {
    history.hasDefaultFormula = true;
    history.defaultFormula = withoutOneBlank(text.size() > 9 ? text.substr(9) : std::string());
  }
}

bool findHistoryEntry(std::string& text, HistoryMode mode) {
  // The oldest match is taken, and an empty text matches the first entry. With HistoryCopy the
  // text searched for is overwritten by the whole entry; otherwise the entry is removed and the
  // text stays.
  for (std::size_t i = 0; i < history.entries.size(); ++i) {
    if (history.entries[i].find(text) == std::string::npos) continue;
    if (mode == HistoryCopy)
      text = history.entries[i];
    else
      history.entries.erase(history.entries.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

void fillFieldsFromEntry(const std::string& text) {
  // A copy, since takeHistoryEntry passes mainState.formulaFieldText itself, which must not change
  // under the loop.
  std::string rest = text.substr(0, kFormulaLimit);
  mainState.suppressRecalc = true;
  // Assignments are taken off from the end. "X+Y; X = 3; Y = 4" puts 4 into Y, then 3 into X, and
  // leaves X+Y as the formula.
  for (std::size_t at = lastSeparator(rest); at != std::string::npos; at = lastSeparator(rest)) {
    const std::string segment = withoutOneBlank(rest.substr(at + 1));
    const int field = segment.empty() ? 0 : fieldOfLetter(segment[0]);
    // Three characters are needed because the equals sign may be the third, after a blank. A
    // segment that is shorter or names no variable is cut off without setting a field.
    if (field && segment.size() >= 3) {
      const std::size_t signAt = segment[1] == ' ' ? 2 : 1;
      if (segment[signAt] != '=') break;  // no assignment: the whole rest is the formula
      setWindowText(mainState.mainWindow, field, withoutOneBlank(segment.substr(signAt + 1)));
    }
    rest.resize(at);
  }
  // Lowered before the formula is written, so that its change meets variables that are all in
  // place.
  mainState.suppressRecalc = false;
  setWindowText(mainState.mainWindow, FormulaField, rest);
}

void showHistoryList(int kind) {
  const Window w = mainState.mainWindow;
  listDeleteAll(w, HistoryList);
  for (const std::string& entry : history.entries) {
    // Kind 1 lists the comments, any other kind the formulas; empty entries appear in neither.
    if (entry.empty() || isCommentEntry(entry) != (kind == 1)) continue;
    listInsertItem(w, HistoryList, entry);
  }
  // Only the size is changed; the position stays as read.
  WindowRect rect = windowRect(w, HistoryList);
  rect.cx = mainState.metrics.historyListWidth + mainState.extraWidth - 6;
  rect.cy = mainState.metrics.historyListHeight - 6;
  setWindowRect(w, HistoryList, rect);
  showControl(w, HistoryList, true);
  for (int id : kCoveredControls) showControl(w, id, false);
  mainState.historyShown = kind;
  // the keyboard picks from the list: Up and Down from the newest entry at its end, Return takes one
  setFocus(w, HistoryList);
  listSetCurrentItem(w, HistoryList, listItemCount(w, HistoryList) - 1);
}

void hideHistoryList() {
  const Window w = mainState.mainWindow;
  // Asked before anything changes, because the focus moves below.
  const bool listHadKeys = focusedControl(w) == HistoryList;
  mainState.historyShown = 0;  // first: the field that gets the keys back would hide the list again
  for (int id : kCoveredControls) showControl(w, id, true);
  // The covered controls are visible again by now, which matters as the focused field may be one
  // of them, and the list gives up the keyboard before it is hidden.
  if (listHadKeys) setFocus(w, mainState.focusedField);
  showControl(w, HistoryList, false);
}

void takeHistoryEntry(int index) {
  // Holds the whole entry, assignments included, cut to the formula's limit; fillFieldsFromEntry
  // then spreads it over the fields.
  mainState.formulaFieldText = listItemText(mainState.mainWindow, HistoryList, index).substr(0, kFormulaLimit);
  fillFieldsFromEntry(mainState.formulaFieldText);
}
