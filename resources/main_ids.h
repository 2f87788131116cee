// The controls of the main window, dialog 100: the one place their numbers stand.
#pragma once

inline constexpr int kMainDialog = 100;

enum MainControl {
  HistoryList = 101, FormulaField = 102, ResultField = 121, XField = 141, YField = 142, ZField = 143,
  AutoclipBox = 144, HistoryFormulasButton = 147, CommentsButton = 148, ClipvarBox = 150,
  WField = 156, VField = 157, PrecisionSpin = 136, OutputFormatList = 171, StatusLine = 174,
  ZButton = 153, ToClipboardButton = 169, XButton = 151, YButton = 152,
  // the keypad
  Digit0Button = 103, Digit1Button = 104, Digit2Button = 105, Digit3Button = 106, Digit4Button = 107,
  Digit5Button = 108, Digit6Button = 109, Digit7Button = 110, Digit8Button = 111, Digit9Button = 112,
  PlusButton = 113, MinusButton = 114, DivideButton = 115, TimesButton = 116, OpenBracketButton = 122,
  CloseBracketButton = 123, MinuteButton = 124, PowerButton = 125, ExponentButton = 126, DecimalButton = 127, PercentButton = 145, WButton = 154,
  VButton = 155,
  // the command buttons
  ReciprocalButton = 128, RegressionButton = 129, CommentBracketsButton = 146, ResultAsFormulaButton = 149,
  FunctionsButton = 162, UndoButton = 163, ResultToXButton = 164, AllClearButton = 166,
  ResultToYButton = 167, FormulaToClipboardButton = 168, ClipboardToFormulaButton = 170,
  EquationToClipboardButton = 172, ProgrammersButton = 181, BackspaceButton = 182, LeftButton = 183,
  RightButton = 184, DeleteButton = 185, HomeButton = 186, EndButton = 187, HelpButton = 190,
  OutputFormatGroup = 191, PrecisionLabel = 192,
  // no control of the template: the help table gives it the precision's panel beside the spin button
  PrecisionSpinText = 175,
};
