// The main window's buttons, and the tool windows' buttons that it handles: what each one types,
// moves, wraps or transfers, and the tool windows and button help that buttons open.
#include "window/main_buttons.h"

#include <string>

#include "engine/engine_state.h"
#include "engine/functions.h"
#include "engine/text_primitives.h"
#include "present/output_formats.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "window/button_help.h"
#include "window/editing.h"
#include "window/history.h"
#include "window/main_window_state.h"
#include "window/tool_windows.h"

namespace {

Window mainWindow() { return mainState.mainWindow; }

std::string formulaField() { return windowText(mainWindow(), FormulaField); }

// Works on the shared formula text by reference, after reading the field anew. A formula that ends
// in an operator or "(" gets the function opened at its end, so "2+" with sin becomes "2+sin(";
// otherwise the whole formula becomes the argument, so "2+3" becomes "sin(2+3)".
void wrapFormula(const std::string& name) {
  mainState.formulaFieldText = formulaField();
  std::string& formula = mainState.formulaFieldText;
  const std::size_t n = formula.size();
  const bool openEnd = n > 0 && (isOperator(formula, n - 1) || formula[n - 1] == '(');
  if (openEnd) {
    formula += name + "(";
  } else if (name == "1/" && formula.compare(0, 3, "1/(") == 0 && n > 0 && formula[n - 1] == ')' &&
             formula.find(')') == n - 1) {
    formula = formula.substr(3, n - 4);  // 1/(2+3) becomes 2+3 again
  } else {
    formula = name + "(" + formula + ")";
  }
  rewriteFormula(formula);
  if (!mainState.formulaFieldText.empty())
    returnFocus();
  else
    sendFocusedKey(Key::Left);
}

// The undo button: the formula field takes the last snapshot back.
void undo() {
  // Stays empty when the stack is empty, and the field is then cleared if there is a snapshot.
  std::string taken;
  if (!mainState.undoStack.empty()) {
    taken = mainState.undoStack.back();
    mainState.undoStack.pop_back();
  }
  if (!mainState.undoSnapshot.empty()) {
    mainState.snapshotPending = false;
    setWindowText(mainState.mainWindow, FormulaField, taken);
  }
  returnFocus();
}

// While an error text stands, the target field keeps what it had.
void resultToField(int fieldId) {
  if (engine.errorText.empty()) setWindowText(mainWindow(), fieldId, present.resultText);
}

// Appends straight to mainState.formulaFieldText, which pressAllClear holds by reference as its
// formula. An empty field adds nothing, so the stored entry names only variables that had a value.
void appendAssignment(int fieldId, char letter) {
  const std::string value = windowText(mainWindow(), fieldId);
  if (!value.empty()) mainState.formulaFieldText += std::string("; ") + letter + "=" + value;
}

// What one button does.
enum class Action { Type, TypeOperator, Key, Call };
// One row of the button table. The action decides which of text, key and call is read, and the
// other two keep their defaults. A row with just an id and a text is a Type row.
struct ButtonAction {
  int id = 0;
  Action action = Action::Type;
  const char* text = nullptr;  // Type: the text
  Key key = Key::Home;         // Key: the key
  void (*call)() = nullptr;    // Call: the handler
};

void pressDecimal() { typeText(engine.language != English ? "," : ".", TypeKeys); }
void pressReciprocal() { wrapFormula("1/"); }
// The pair is typed whole and the cursor then steps back one place, so the comment's words land
// between the brackets.
void pressComment() {
  typeText("[]", TypeKeys);
  sendFocusedKey(Key::Left);
}
// resultFormulaText is used only after resultAsFormula() has returned true, and an empty result
// does not get that far.
void pressResultAsFormula() {
  if (!present.resultText.empty() && resultAsFormula()) rewriteFormula(present.resultFormulaText);
  returnFocus();
}
void pressResultToX() {
  resultToField(XField);
  returnFocus();
}
void pressResultToY() {
  resultToField(YField);
  returnFocus();
}
void pressFormulaToClipboard() {
  if (!mainState.formulaFieldText.empty()) copyToClipboard(mainState.formulaFieldText);
  returnFocus();
}
void pressResultToClipboard() {
  if (engine.errorText.empty()) copyToClipboard(present.resultText);
  returnFocus();
}
void pressClipboardToFormula() {
  takeClipboardText(FormulaField, mainState.formulaFieldText, kFormulaRoom, false);
  sendKey(mainWindow(), FormulaField, Key::End);  // the formula is composed on from its end
  returnFocus();
}
// Builds a line such as "2+3 = 5" in a local copy, so the variable lines added to it do not get
// into the working formula.
void pressEquationToClipboard() {
  if (engine.errorText.empty()) {
    std::string equation = mainState.formulaFieldText + " = " + present.resultText;
    appendVariableLines(equation);
    copyToClipboard(equation);
  }
  returnFocus();
}

// Stores the formula in the history and then empties all the input fields. With an error text
// standing, only a formula that begins with "[" is stored; an empty formula is not stored at all,
// but the fields are cleared in either case.
void pressAllClear() {
  std::string& formula = mainState.formulaFieldText;
  if ((engine.errorText.empty() || (!formula.empty() && formula[0] == '[')) && !formula.empty()) {
    const std::size_t opening = formula.find('['), closing = formula.find(']');
    if (opening != std::string::npos && closing != std::string::npos) {
      // The search text runs up to and including the first "]": "[area]X*Y" looks for "[area]".
      // One call removes at most one entry, the oldest that contains it.
      std::string name = formula.substr(0, closing + 1);
      findHistoryEntry(name, HistoryRemove);  // a named formula stored again replaces its older entry
    }
    // The values must be read before the loop below empties the fields. "X*Y" with 3 in X and 4 in
    // Y is stored as "X*Y; X=3; Y=4". Z is cleared later but not stored.
    appendAssignment(VField, 'V');
    appendAssignment(WField, 'W');
    appendAssignment(XField, 'X');
    appendAssignment(YField, 'Y');
    addHistoryEntry(formula);
  }
  for (int field : {FormulaField, VField, WField, XField, YField, ZField}) setWindowText(mainWindow(), field, "");
  returnFocus();
}

// A shown list of either kind is hidden first, so going from comments to formulas takes two
// presses. There is no returnFocus() here: focus on the formula field hides a shown list (notify
// in main_window.cpp).
void toggleHistory(int kind) {
  if (mainState.historyShown != 0)
    hideHistoryList();
  else
    showHistoryList(kind);
}
void pressComments() { toggleHistory(1); }
void pressHistoryFormulas() { toggleHistory(2); }

void pressRegression() {
  openRegressionWindow();
  returnFocus();
}
void pressFunctions() {
  openScientificWindow();
  returnFocus();
}
void pressProgrammers() {
  openProgrammersWindow();
  returnFocus();
}
void pressHelp() { startButtonHelp(); }

// Searched from the top by id, so the order of rows is free but each id needs a single row. The
// signs "/", "*" and "^" go in as TypeOperator, whereas "+" and "-" are typed as plain keys.
constexpr ButtonAction kMainButtons[] = {
    {.id = Digit0Button, .text = "0"}, {.id = Digit1Button, .text = "1"}, {.id = Digit2Button, .text = "2"},
    {.id = Digit3Button, .text = "3"}, {.id = Digit4Button, .text = "4"}, {.id = Digit5Button, .text = "5"},
    {.id = Digit6Button, .text = "6"}, {.id = Digit7Button, .text = "7"}, {.id = Digit8Button, .text = "8"},
    {.id = Digit9Button, .text = "9"}, {.id = PlusButton, .text = "+"}, {.id = MinusButton, .text = "-"},
    {.id = DivideButton, .action = Action::TypeOperator, .text = "/"},
    {.id = TimesButton, .action = Action::TypeOperator, .text = "*"}, {.id = OpenBracketButton, .text = "("},
    {.id = CloseBracketButton, .text = ")"}, {.id = MinuteButton, .text = "'"},
    {.id = PowerButton, .action = Action::TypeOperator, .text = "^"}, {.id = ExponentButton, .text = "e"},
    {.id = DecimalButton, .action = Action::Call, .call = pressDecimal},
    {.id = ReciprocalButton, .action = Action::Call, .call = pressReciprocal},
    {.id = RegressionButton, .action = Action::Call, .call = pressRegression},
    {.id = PercentButton, .text = "%"},
    {.id = CommentBracketsButton, .action = Action::Call, .call = pressComment},
    {.id = HistoryFormulasButton, .action = Action::Call, .call = pressHistoryFormulas},
    {.id = CommentsButton, .action = Action::Call, .call = pressComments},
    {.id = ResultAsFormulaButton, .action = Action::Call, .call = pressResultAsFormula},
    {.id = XButton, .text = "X"}, {.id = YButton, .text = "Y"}, {.id = ZButton, .text = "Z"},
    {.id = WButton, .text = "W"}, {.id = VButton, .text = "V"},
    {.id = FunctionsButton, .action = Action::Call, .call = pressFunctions},
    {.id = UndoButton, .action = Action::Call, .call = undo},
    {.id = ResultToXButton, .action = Action::Call, .call = pressResultToX},
    {.id = AllClearButton, .action = Action::Call, .call = pressAllClear},
    {.id = ResultToYButton, .action = Action::Call, .call = pressResultToY},
    {.id = FormulaToClipboardButton, .action = Action::Call, .call = pressFormulaToClipboard},
    {.id = ToClipboardButton, .action = Action::Call, .call = pressResultToClipboard},
    {.id = ClipboardToFormulaButton, .action = Action::Call, .call = pressClipboardToFormula},
    {.id = EquationToClipboardButton, .action = Action::Call, .call = pressEquationToClipboard},
    {.id = ProgrammersButton, .action = Action::Call, .call = pressProgrammers},
    {.id = BackspaceButton, .action = Action::Key, .key = Key::Backspace},
    {.id = LeftButton, .action = Action::Key, .key = Key::Left},
    {.id = RightButton, .action = Action::Key, .key = Key::Right},
    {.id = DeleteButton, .action = Action::Key, .key = Key::Delete},
    {.id = HomeButton, .action = Action::Key, .key = Key::Home},
    {.id = EndButton, .action = Action::Key, .key = Key::End},
    {.id = HelpButton, .action = Action::Call, .call = pressHelp},
};

// The texts of the tool windows' buttons.
struct ToolText {
  int id;
  const char* text;
  TypeMode mode;
};
// Texts that are typed as they stand, with the mode that typeText is to use. The function buttons
// and PrgNot have no row because pressToolButton deals with them before it reads this table.
constexpr ToolText kToolTexts[] = {
    {SciPi, "Pi", TypeKeys}, {SciEul, "Eul", TypeKeys}, {PrgDigitA, "A", TypeKeys}, {PrgDigitB, "B", TypeKeys},
    {PrgDigitC, "C", TypeKeys}, {PrgDigitD, "D", TypeKeys}, {PrgDigitE, "E", TypeKeys},
    {PrgDigitF, "F", TypeKeys}, {PrgHexPrefix, "#h", TypeKeys}, {PrgOctPrefix, "#o", TypeKeys},
    {PrgBinPrefix, "#b", TypeKeys}, {PrgAscii, "#a", TypeKeys}, {PrgAnd, "&", TypeOperator},
    {PrgOr, "|", TypeOperator}, {PrgXor, "\\", TypeOperator}, {PrgShl, "<", TypeOperator},
    {PrgShr, ">", TypeOperator}, {PrgMod, "~", TypeOperator},
};

}  // namespace

// Stops at the first matching row. An id without a row does nothing, so a new button needs an
// entry in kMainButtons to have an effect.
void pressMainButton(int id) {
  for (const ButtonAction& b : kMainButtons) {
    if (b.id != id) continue;
    switch (b.action) {
      case Action::Type: typeText(b.text, TypeKeys); break;
      case Action::TypeOperator: typeText(b.text, TypeOperator); break;
      case Action::Key: sendFocusedKey(b.key); break;
      case Action::Call: b.call(); break;
    }
    return;
  }
}

void pressToolButton(int id) {
  // Every id from FnSin to FnNot is taken for a function and given to functionName, so no other
  // tool button's id may lie in that range.
  if (id >= FnSin && id <= FnNot) {
    wrapFormula(functionName(id));
    return;
  }
  if (id == PrgNot) {
    wrapFormula("not");
    return;
  }
  // The loop runs on after a match, so an id listed twice would type both texts; an unlisted id
  // types nothing.
  for (const ToolText& t : kToolTexts)
    if (t.id == id) typeText(t.text, t.mode);
}
