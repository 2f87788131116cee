// The help panels: the numbers that head the panels of both help files (NUMRA_E.HLP, NUMRA_G.HLP),
// and the help table that gives each control its panel: the one place these numbers stand.
#pragma once

#include <cstddef>
#include <iterator>

#include "resources/main_ids.h"
#include "resources/programmers_ids.h"
#include "resources/regression_ids.h"
#include "resources/scientific_ids.h"

enum HelpPanelNumber {
  PanelGeneralHelp = 1,          // what the calculator is
  PanelCursorAndStatus = 3,      // the cursor and delete buttons, the status line, the result as a formula
  PanelFormulaField = 4,         // the formula field and how to use the calculator
  PanelComments = 6,
  PanelOperators = 7,            // arithmetic operators and brackets
  PanelResultAndFormat = 10,     // the result field and the output format
  PanelPrecision = 12,
  PanelMinutes = 16,             // the minute mark
  PanelPercent = 17,
  PanelPowerAndClear = 21,       // pwr, EXP, 1/, undo and AC
  PanelVariables = 22,           // V, W, X and Y
  PanelRegression = 23,          // the Regression window
  PanelClipboardVariable = 24,   // Z, autoclip and clipvar
  PanelClipboardButtons = 27,
  PanelHistory = 30,             // the history lists
  PanelProgrammers = 35,         // the programmer's window
  PanelHexDigits = 36,           // hexadecimal digits and number bases
  PanelBitOperators = 37,
  PanelIntegerWidth = 38,        // integer width and sign, the warnings
  PanelScientific = 39,          // the scientific-functions window
  PanelTrigonometric = 40,       // trigonometric functions and Pi
  PanelLogarithms = 41,          // logarithms and Eul
  PanelOtherFunctions = 42,      // abs, int, frac, sqr, sqrt, fac
  PanelColours = 47,             // the colour entries of the menu and colour files
  PanelKeyboardShortcuts = 50,
};

// Every panel each help file provides.
inline constexpr HelpPanelNumber kHelpPanels[] = {
    PanelGeneralHelp, PanelCursorAndStatus, PanelFormulaField, PanelComments, PanelOperators,
    PanelResultAndFormat, PanelPrecision, PanelMinutes, PanelPercent, PanelPowerAndClear, PanelVariables,
    PanelRegression, PanelClipboardVariable, PanelClipboardButtons, PanelHistory, PanelProgrammers,
    PanelHexDigits, PanelBitOperators, PanelIntegerWidth, PanelScientific, PanelTrigonometric,
    PanelLogarithms, PanelOtherFunctions, PanelColours, PanelKeyboardShortcuts,
};

// Button help: the controls with a panel of their own; a range stands for every id in it. Every
// other control shows the help contents.
struct PanelControls {
  HelpPanelNumber panel;
  int first, last;
};
inline constexpr PanelControls kButtonPanels[] = {
    {PanelCursorAndStatus, ResultAsFormulaButton, ResultAsFormulaButton},
    {PanelCursorAndStatus, BackspaceButton, EndButton},
    {PanelFormulaField, FormulaField, FormulaField},
    {PanelComments, CommentBracketsButton, CommentBracketsButton},
    {PanelOperators, PlusButton, TimesButton},
    {PanelOperators, OpenBracketButton, CloseBracketButton},
    {PanelResultAndFormat, ResultField, ResultField},
    {PanelResultAndFormat, OutputFormatList, OutputFormatList},
    {PanelPrecision, PrecisionSpin, PrecisionSpin},
    {PanelPrecision, PrecisionSpinText, PrecisionSpinText},
    {PanelMinutes, MinuteButton, MinuteButton},
    {PanelPercent, PercentButton, PercentButton},
    {PanelPowerAndClear, PowerButton, ExponentButton},
    {PanelPowerAndClear, ReciprocalButton, ReciprocalButton},
    {PanelPowerAndClear, UndoButton, UndoButton},
    {PanelPowerAndClear, AllClearButton, AllClearButton},
    {PanelVariables, XField, YField},
    {PanelVariables, XButton, YButton},
    {PanelVariables, WButton, VField},
    {PanelVariables, ResultToXButton, ResultToXButton},
    {PanelVariables, ResultToYButton, ResultToYButton},
    {PanelRegression, RegressionButton, RegressionButton},
    {PanelRegression, kRegressionDialog, RegressionEquals},  // the window and all its controls
    {PanelClipboardVariable, ZField, AutoclipBox},
    {PanelClipboardVariable, ClipvarBox, ClipvarBox},
    {PanelClipboardVariable, ZButton, ZButton},
    {PanelClipboardVariable, ToClipboardButton, ToClipboardButton},
    {PanelClipboardButtons, FormulaToClipboardButton, FormulaToClipboardButton},
    {PanelClipboardButtons, ClipboardToFormulaButton, ClipboardToFormulaButton},
    {PanelClipboardButtons, EquationToClipboardButton, EquationToClipboardButton},
    {PanelHistory, HistoryFormulasButton, CommentsButton},
    {PanelProgrammers, ProgrammersButton, ProgrammersButton},
    {PanelHexDigits, PrgDigitA, PrgDigitF},
    {PanelHexDigits, PrgHexPrefix, PrgAscii},
    {PanelBitOperators, PrgAnd, PrgMod},
    {PanelBitOperators, PrgNot, PrgNot},
    {PanelIntegerWidth, PrgWidth4, PrgWidth1},
    {PanelIntegerWidth, PrgSigned, PrgUnsigned},
    {PanelIntegerWidth, PrgWarnings, PrgWarnings},
    {PanelScientific, FunctionsButton, FunctionsButton},
    {PanelTrigonometric, SciDegree, SciAtan},
    {PanelTrigonometric, SciPi, SciPi},
    {PanelLogarithms, SciLog, SciLn},
    {PanelLogarithms, SciEul, SciEul},
    {PanelOtherFunctions, SciAbs, SciFac},
};

// F1: the controls of a window with a panel of their own, and the window's panel for the others.
struct F1Entry {
  int control;
  HelpPanelNumber panel;
};
inline constexpr F1Entry kMainF1[] = {
    {ResultField, PanelResultAndFormat}, {OutputFormatList, PanelResultAndFormat},
    {PrecisionSpin, PanelResultAndFormat}, {XField, PanelVariables},
    {YField, PanelVariables},              {ZField, PanelClipboardVariable},
};
struct F1Window {
  int dialog;
  HelpPanelNumber panel;
  const F1Entry* entries;
  std::size_t count;
};
inline constexpr F1Window kF1Table[] = {
    {kMainDialog, PanelFormulaField, kMainF1, std::size(kMainF1)},
    {kProgrammersDialog, PanelProgrammers, nullptr, 0},
    {kScientificDialog, PanelScientific, nullptr, 0},
};
