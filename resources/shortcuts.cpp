// The chords of the dialogs' buttons (platform/shortcut_table.h). The main window's command
// buttons go with Alt and a letter, the scientific functions with Ctrl (Shift for the inverse of
// the plain one: asin to sin, sqrt to sqr), the programmer's window and the Regression window with
// Alt+Shift; letters, digits and operators keep typing into the formula. The about dialog is
// modal: its chords are its own.
#include <iterator>

#include "platform/shortcut_table.h"
#include "resources/about_ids.h"
#include "resources/main_ids.h"
#include "resources/programmers_ids.h"
#include "resources/regression_ids.h"
#include "resources/scientific_ids.h"

namespace {

constexpr ShortcutTemplate kMainShortcuts[] = {
    // typed by their keys
    {Digit0Button, "0"}, {Digit1Button, "1"}, {Digit2Button, "2"}, {Digit3Button, "3"},
    {Digit4Button, "4"}, {Digit5Button, "5"}, {Digit6Button, "6"}, {Digit7Button, "7"},
    {Digit8Button, "8"}, {Digit9Button, "9"}, {PlusButton, "+"}, {MinusButton, "-"}, {DivideButton, "/"},
    {TimesButton, "*"}, {OpenBracketButton, "("}, {CloseBracketButton, ")"}, {MinuteButton, "'"},
    {PowerButton, "^"}, {ExponentButton, "e"}, {DecimalButton, "."}, {PercentButton, "%"}, {XButton, "X"},
    {YButton, "Y"}, {ZButton, "Z"}, {WButton, "W"}, {VButton, "V"},
    // the commands
    {AllClearButton, "Alt+A"}, {HelpButton, "Alt+B"}, {ToClipboardButton, "Alt+C"},
    {BackspaceButton, "Alt+D"}, {EndButton, "Alt+E"}, {FunctionsButton, "Alt+F"},
    {RegressionButton, "Alt+G"}, {HistoryFormulasButton, "Alt+H"}, {ReciprocalButton, "Alt+I"},
    {LeftButton, "Alt+J"}, {DeleteButton, "Alt+K"}, {RightButton, "Alt+L"},
    {CommentBracketsButton, "Alt+M"}, {CommentsButton, "Alt+N"}, {FormulaToClipboardButton, "Alt+O"},
    {ProgrammersButton, "Alt+P"}, {EquationToClipboardButton, "Alt+Q"}, {ResultAsFormulaButton, "Alt+R"},
    {HomeButton, "Alt+S"}, {UndoButton, "Alt+U"}, {ClipboardToFormulaButton, "Alt+V"},
    {ResultToXButton, "Alt+X"}, {ResultToYButton, "Alt+Y"},
};

constexpr ShortcutTemplate kScientificShortcuts[] = {
    {SciSin, "Ctrl+S"},  {SciAsin, "Ctrl+Shift+S"}, {SciCos, "Ctrl+O"},  {SciAcos, "Ctrl+Shift+O"},
    {SciTan, "Ctrl+T"},  {SciAtan, "Ctrl+Shift+T"}, {SciLog, "Ctrl+L"},  {SciLn, "Ctrl+N"},
    {SciEul, "Ctrl+Shift+N"}, {SciAbs, "Ctrl+B"}, {SciInt, "Ctrl+I"}, {SciFrac, "Ctrl+Shift+I"},
    {SciSqr, "Ctrl+R"},  {SciSqrt, "Ctrl+Shift+R"}, {SciFac, "Ctrl+F"},  {SciPi, "Ctrl+P"},
    {SciDegree, "Ctrl+G"},
};

constexpr ShortcutTemplate kProgrammersShortcuts[] = {
    // typed by their keys
    {PrgDigitA, "A"}, {PrgDigitB, "B"}, {PrgDigitC, "C"}, {PrgDigitD, "D"}, {PrgDigitE, "E"}, {PrgDigitF, "F"},
    {PrgAnd, "&"}, {PrgOr, "|"}, {PrgXor, "\\"}, {PrgShl, "<"}, {PrgShr, ">"}, {PrgMod, "~"},
    // the commands, and the integer format, which the keys cannot reach from the formula otherwise
    {PrgHexPrefix, "Alt+Shift+H"}, {PrgOctPrefix, "Alt+Shift+O"}, {PrgBinPrefix, "Alt+Shift+B"},
    {PrgAscii, "Alt+Shift+A"}, {PrgNot, "Alt+Shift+N"}, {PrgWidth4, "Alt+Shift+L"}, {PrgWidth2, "Alt+Shift+S"},
    {PrgWidth1, "Alt+Shift+C"}, {PrgSigned, "Alt+Shift+I"}, {PrgUnsigned, "Alt+Shift+U"},
};

constexpr ShortcutTemplate kRegressionShortcuts[] = {
    {RegressionEquals, "Alt+T"},       {RegressionSolveV, "Alt+Shift+V"}, {RegressionSolveW, "Alt+Shift+W"},
    {RegressionSolveX, "Alt+Shift+X"}, {RegressionSolveY, "Alt+Shift+Y"},
};

constexpr ShortcutTemplate kAboutShortcuts[] = {
    {AboutHowToUse, "Alt+U"}, {AboutContents, "Alt+C"}, {AboutWhatIs, "Alt+W"}, {AboutGerman, "Alt+G"},
    {AboutOk, "Alt+O"},
};

struct DialogShortcuts {
  int dialog;
  ShortcutTable table;
};
template <std::size_t N>
constexpr ShortcutTable tableOf(const ShortcutTemplate (&rows)[N]) {
  return {rows, static_cast<int>(N)};
}
constexpr DialogShortcuts kShortcuts[] = {
    {kMainDialog, tableOf(kMainShortcuts)},           {kScientificDialog, tableOf(kScientificShortcuts)},
    {kProgrammersDialog, tableOf(kProgrammersShortcuts)}, {kRegressionDialog, tableOf(kRegressionShortcuts)},
    {kAboutDialog, tableOf(kAboutShortcuts)},
};

}  // namespace

ShortcutTable findShortcutTable(int dialogId) {
  for (const DialogShortcuts& d : kShortcuts)
    if (d.dialog == dialogId) return d.table;
  return {};
}
