// The dialog templates of the program: for every control its id, kind, text, place and size in
// dialog units (origin bottom left, y upward), font, colours and styles.
#include <iterator>

#include "engine/engine_state.h"
#include "platform/dialog_template.h"
#include "resources/about_ids.h"
#include "resources/main_ids.h"
#include "resources/programmers_ids.h"
#include "resources/regression_ids.h"
#include "resources/scientific_ids.h"

namespace {

// Colours are written as 0xRRGGBB: the blue here is 0xB4 = 180 in the lowest byte, and the dark
// red below has 0x80 = 128 in the highest. In a control row the first colour goes with the text
// and the second with the background, so the result field is dark blue on white.
constexpr int kDarkBlue = 0x0000B4;
// Marks text that reports a problem: the status line of the main window and the warnings of the
// programmer's window use it.
constexpr int kDarkRed = 0x800000;
// Background of the read-only message areas, which sets them apart from fields that take input,
// such as the formula field.
constexpr int kLightGrey = 0xCCCCCC;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
// Stands in a colour column where the row sets no colour of its own. It is a separate marker
// because 0x000000 is already a real colour, black, which the precision label asks for explicitly.
constexpr int kNone = kNoColour;

using K = ControlKind;
// No tab stop, so Tab passes over the buttons that use this style, and a click on one leaves the
// focus in the field being edited. A button that must be reachable from the keyboard needs
// StyleTabStop instead, as in the about dialog.
constexpr unsigned kButton = StyleNoFocus;
// For the fields the user types into: the formula, the four variables V, W, X and Y, and the
// regression target. Tab moves between them.
constexpr unsigned kEdit = StyleMargin | StyleTabStop;
// Holds neither a margin nor a tab stop, so each row adds what it needs. The result field adds
// both, the status line only the tab stop, and the Z field only the margin, which leaves Z out of
// the Tab order.
constexpr unsigned kReadOnly = StyleReadOnly;
// Reached by Tab, but a click leaves the keyboard focus where it was, as with the buttons.
constexpr unsigned kCheckBox = StyleGroupStart | StyleTabStop | StyleNoFocus;

// Fonts are given as point size, a dot and the face name. This small size lets the four letters of
// "undo" fit a button 18 units wide.
constexpr const char* kVio3 = "3.System VIO";
// For captions of three or four letters on narrow buttons. Where such a caption begins with a hex
// escape, as in the backspace button, the literal is split after the escape: the d and e of "del"
// are hex digits and would otherwise be read as part of the character code.
constexpr const char* kVio5 = "5.System VIO";
// The usual size for the word buttons of the scientific and programmer's windows, and for the
// transfer buttons at the left edge of the main window.
constexpr const char* kVio10 = "10.System VIO";
// Used for the two bracket buttons only.
constexpr const char* kVio11 = "11.System VIO";
// Used for the two cursor buttons, whose caption is a single character and so has room for a
// larger size.
constexpr const char* kVio15 = "15.System VIO";
// A proportional face for labels, group titles, check boxes, radio buttons and message texts,
// where a longer caption has to fit a small area.
constexpr const char* kHelv8 = "8.Helv";

// The main window.
constexpr ControlTemplate kMainControls[] = {
    {ResultField, K::EntryField, "", 19, 87, 81, 8, nullptr, kDarkBlue, kWhite, kReadOnly | StyleMargin | StyleTabStop},
    {ZButton, K::PushButton, "Z", 119, 85, 15, 11, nullptr, kNone, kNone, kButton},
    {ZField, K::EntryField, "", 137, 87, 52, 7, kHelv8, kNone, kWhite, kReadOnly | StyleMargin},
    {StatusLine, K::EntryField, "", 27, 78, 155, 7, kHelv8, kDarkRed, kLightGrey, kReadOnly | StyleTabStop},
    {FormulaField, K::EntryField, "", 19, 68, 161, 8, nullptr, kNone, kNone, kEdit},
    {ToClipboardButton, K::PushButton, "\x1A" "Z", 102, 87, 14, 8, kVio10, kNone, kNone, kButton},
    {ResultToYButton, K::PushButton, "Y\x1B", 2, 90, 14, 8, kVio10, kNone, kNone, kButton},
    {ResultToXButton, K::PushButton, "X\x1B", 2, 82, 14, 8, kVio10, kNone, kNone, kButton},
    {FormulaToClipboardButton, K::PushButton, "Z\x1B", 2, 73, 14, 8, kVio10, kNone, kNone, kButton},
    {ClipboardToFormulaButton, K::PushButton, "Z\x1A", 2, 65, 14, 8, kVio10, kNone, kNone, kButton},
    {EquationToClipboardButton, K::PushButton, "=\x1A" "Z", 2, 57, 20, 8, kVio10, kNone, kNone, kButton},
    {BackspaceButton, K::PushButton, "\x1B" "del", 25, 57, 21, 8, kVio5, kNone, kNone, kButton},
    {LeftButton, K::PushButton, "\x1B", 60, 57, 14, 8, kVio15, kNone, kNone, kButton},
    {RightButton, K::PushButton, "\x1A", 74, 57, 14, 8, kVio15, kNone, kNone, kButton},
    {DeleteButton, K::PushButton, "del\x1A", 102, 57, 21, 8, kVio5, kNone, kNone, kButton},
    {AutoclipBox, K::CheckBox, "autoclip", 153, 57, 36, 7, kHelv8, kDarkBlue, kNone, kCheckBox},
    {ProgrammersButton, K::PushButton, "prg", 2, 45, 17, 11, kVio5, kDarkBlue, kNone, kButton},
    {FunctionsButton, K::PushButton, "fct", 19, 45, 17, 11, kVio5, kDarkBlue, kNone, kButton},
    {ReciprocalButton, K::PushButton, "1/", 36, 45, 17, 11, kVio10, kNone, kNone, kButton},
    {UndoButton, K::PushButton, "undo", 87, 45, 18, 11, kVio3, kNone, kNone, kButton},
    {AllClearButton, K::PushButton, "AC", 70, 45, 17, 11, kVio10, kNone, kNone, kButton},
    {Digit7Button, K::PushButton, "7", 2, 34, 17, 11, nullptr, kNone, kNone, kButton},
    {Digit8Button, K::PushButton, "8", 19, 34, 17, 11, nullptr, kNone, kNone, kButton},
    {Digit9Button, K::PushButton, "9", 36, 34, 17, 11, nullptr, kNone, kNone, kButton},
    {PowerButton, K::PushButton, "pwr", 53, 34, 17, 11, kVio5, kNone, kNone, kButton},
    {RegressionButton, K::PushButton, "reg", 87, 23, 18, 11, kVio5, kDarkBlue, kNone, kButton},
    {MinuteButton, K::PushButton, "min", 70, 34, 17, 11, kVio5, kNone, kNone, kButton},
    {Digit4Button, K::PushButton, "4", 2, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {Digit5Button, K::PushButton, "5", 19, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {Digit6Button, K::PushButton, "6", 36, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {TimesButton, K::PushButton, "*", 53, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {DivideButton, K::PushButton, "\xF6", 70, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {Digit1Button, K::PushButton, "1", 2, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {Digit2Button, K::PushButton, "2", 19, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {Digit3Button, K::PushButton, "3", 36, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {PlusButton, K::PushButton, "+", 53, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {MinusButton, K::PushButton, "-", 70, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {Digit0Button, K::PushButton, "0", 2, 1, 17, 11, nullptr, kNone, kNone, kButton},
    {DecimalButton, K::PushButton, ".", 19, 1, 17, 11, nullptr, kNone, kNone, kButton},
    {ExponentButton, K::PushButton, "EXP", 36, 1, 17, 11, kVio5, kNone, kNone, kButton},
    {OpenBracketButton, K::PushButton, "(", 53, 1, 17, 11, kVio11, kNone, kNone, kButton},
    {CloseBracketButton, K::PushButton, ")", 70, 1, 17, 11, kVio11, kNone, kNone, kButton},
    {OutputFormatGroup, K::GroupBox, "output format", 108, 26, 82, 26, kHelv8, kDarkBlue, kNone, 0},
    {OutputFormatList, K::DropDownList, "", 111, -26, 75, 71, kHelv8, kNone, kNone, StyleTabStop},
    {PrecisionLabel, K::StaticText, "precision", 117, 27, 30, 7, kHelv8, kBlack, kNone, 0},
    {PrecisionSpin, K::SpinButton, "", 150, 27, 27, 11, kHelv8, kNone, kNone, StyleLeftAligned | StyleTabStop},
    {XButton, K::PushButton, "X", 135, 12, 13, 11, nullptr, kNone, kNone, kButton},
    {XField, K::EntryField, "", 150, 15, 39, 8, nullptr, kNone, kNone, kEdit},
    {YButton, K::PushButton, "Y", 135, 1, 13, 11, nullptr, kNone, kNone, kButton},
    {YField, K::EntryField, "", 150, 3, 39, 8, nullptr, kNone, kNone, kEdit},
    {HelpButton, K::PushButton, "help", 126, 57, 23, 8, kVio5, kNone, kNone, kButton},
    {PercentButton, K::PushButton, "%", 53, 45, 17, 11, kHelv8, kNone, kNone, kButton},
    {CommentBracketsButton, K::PushButton, "com", 87, 34, 18, 11, kVio5, kNone, kNone, kButton},
    {CommentsButton, K::PushButton, "F", 182, 72, 9, 8, kHelv8, kNone, kNone, kButton},
    {HistoryFormulasButton, K::PushButton, "H", 182, 64, 9, 8, kHelv8, kNone, kNone, kButton},
    {ResultAsFormulaButton, K::PushButton, "\x19", 16, 77, 9, 8, kHelv8, kNone, kNone, kButton},
    {VButton, K::PushButton, "V", 91, 12, 13, 11, nullptr, kNone, kNone, kButton},
    {VField, K::EntryField, "", 106, 15, 24, 8, nullptr, kNone, kNone, kEdit},
    {WButton, K::PushButton, "W", 91, 1, 13, 11, nullptr, kNone, kNone, kButton},
    {WField, K::EntryField, "", 106, 3, 24, 8, nullptr, kNone, kNone, kEdit},
    {HomeButton, K::PushButton, "|\x1B", 46, 57, 14, 8, kVio5, kNone, kNone, kButton},
    {EndButton, K::PushButton, "\x1A|", 88, 57, 14, 8, kVio5, kNone, kNone, kButton},
    {ClipvarBox, K::CheckBox, "clipvar", 153, 50, 36, 7, kHelv8, kDarkBlue, kNone, kCheckBox},
    {HistoryList, K::ListBox, "", 19, 1, 6, 67, kHelv8, kNone, kNone, StyleHidden | StyleTabStop},
};

// The Regression window: the target, the solve buttons, and the message box.
constexpr int kGreen = 0x008000;
// The window is 88 by 46 units. The four solve buttons form a gapless block: columns start at 2
// and 20, each 18 wide, and rows at 1 and 12, each 11 high. The block ends at x = 38 and the
// message box starts at 39; the box ends at y = 31, below the target field at 33. Resizing one of
// these means moving its neighbours too.
constexpr ControlTemplate kRegressionControls[] = {
    {RegressionTargetField, K::EntryField, "", 16, 33, 68, 8, nullptr, kNone, kNone, kEdit},
    {RegressionEquals, K::PushButton, "=", 2, 33, 12, 8, "12.Helv", kNone, kNone, kButton},
    {RegressionSolveV, K::PushButton, "V?", 2, 12, 18, 11, nullptr, kNone, kNone, kButton},
    {RegressionSolveX, K::PushButton, "X?", 20, 12, 18, 11, nullptr, kNone, kNone, kButton},
    {RegressionSolveW, K::PushButton, "W?", 2, 1, 18, 11, nullptr, kNone, kNone, kButton},
    {RegressionSolveY, K::PushButton, "Y?", 20, 1, 18, 11, nullptr, kNone, kNone, kButton},
    {RegressionMessageBox, K::MultiLineEntry, "", 39, 1, 47, 30, kHelv8, kGreen, kLightGrey,
     StyleTabStop | StyleGroupStart | StyleReadOnly | StyleWordWrap},
};

// The scientific-functions window: above the main window, from its lower left corner.
constexpr ControlTemplate kScientificControls[] = {
    {SciSin, K::PushButton, "sin", 6, 34, 26, 11, kVio10, kNone, kNone, kButton},
    {SciAsin, K::PushButton, "asin", 32, 34, 26, 11, kVio10, kNone, kNone, kButton},
    {SciLog, K::PushButton, "log", 67, 34, 26, 11, kVio10, kNone, kNone, kButton},
    {SciAbs, K::PushButton, "abs", 116, 18, 26, 11, kVio10, kNone, kNone, kButton},
    {SciPi, K::PushButton, "Pi", 43, 3, 15, 11, nullptr, kNone, kNone, kButton},
    {SciCos, K::PushButton, "cos", 6, 24, 26, 11, kVio10, kNone, kNone, kButton},
    {SciAcos, K::PushButton, "acos", 32, 24, 26, 11, kVio10, kNone, kNone, kButton},
    {SciLn, K::PushButton, "ln", 93, 34, 26, 11, kVio10, kNone, kNone, kButton},
    {SciInt, K::PushButton, "int", 90, 18, 26, 11, kVio10, kNone, kNone, kButton},
    {SciEul, K::PushButton, "Eul", 119, 34, 21, 11, nullptr, kNone, kNone, kButton},
    {SciTan, K::PushButton, "tan", 6, 14, 26, 11, kVio10, kNone, kNone, kButton},
    {SciAtan, K::PushButton, "atan", 32, 14, 26, 11, kVio10, kNone, kNone, kButton},
    {SciFac, K::PushButton, "fac", 64, 5, 26, 11, kVio10, kNone, kNone, kButton},
    {SciFrac, K::PushButton, "frac", 64, 18, 26, 11, kVio10, kNone, kNone, kButton},
    {SciDegree, K::CheckBox, "degree", 7, 4, 34, 8, kHelv8, kDarkBlue, kNone, kCheckBox},
    {SciSqr, K::PushButton, "sqr", 90, 5, 26, 11, kVio10, kNone, kNone, kButton},
    {SciSqrt, K::PushButton, "sqrt", 116, 5, 26, 11, kVio10, kNone, kNone, kButton},
    {SciTrigGroup, K::GroupBox, "trigonometric fct.", 3, 1, 59, 50, kHelv8, kNone, kNone, 0},
    {SciLogGroup, K::GroupBox, "logarithmic functions", 65, 31, 77, 20, kHelv8, kNone, kNone, 0},
};

// The programmer's window: to the left of the main window.
constexpr unsigned kRadio = StyleTabStop | StyleNoFocus;
// Row order matters for the radio buttons. StyleGroupStart on PrgWidth4 opens the group of three
// widths and on PrgSigned the group of two signs, and a group runs on until the next row with that
// style. A radio button moved across such a row would join the other group, which changes both
// what it excludes and which label accessibleLabelOf finds for it. The frames only draw borders
// and carry no style. The warnings area has no tab stop, unlike the message box of the Regression
// window.
constexpr ControlTemplate kProgrammersControls[] = {
    {PrgDigitA, K::PushButton, "A", 57, 36, 17, 11, nullptr, kNone, kNone, kButton},
    {PrgDigitB, K::PushButton, "B", 57, 25, 17, 11, nullptr, kNone, kNone, kButton},
    {PrgDigitC, K::PushButton, "C", 57, 14, 17, 11, nullptr, kNone, kNone, kButton},
    {PrgDigitD, K::PushButton, "D", 74, 36, 17, 11, nullptr, kNone, kNone, kButton},
    {PrgDigitE, K::PushButton, "E", 74, 25, 17, 11, nullptr, kNone, kNone, kButton},
    {PrgDigitF, K::PushButton, "F", 74, 14, 17, 11, nullptr, kNone, kNone, kButton},
    {PrgHexPrefix, K::PushButton, "hex", 61, 48, 26, 11, kVio10, kNone, kNone, kButton},
    {PrgBinPrefix, K::PushButton, "bin", 74, 61, 23, 11, kVio10, kNone, kNone, kButton},
    {PrgOctPrefix, K::PushButton, "oct", 51, 61, 23, 11, kVio10, kNone, kNone, kButton},
    {PrgAscii, K::PushButton, "Ascii", 61, 72, 26, 11, kVio5, kNone, kNone, kButton},
    {PrgDigitFrame, K::FrameRectangle, "", 54, 13, 40, 47, nullptr, kNone, kNone, 0},
    {PrgWidth4, K::RadioButton, "4 (long)", 8, 72, 38, 9, kHelv8, kNone, kNone, kRadio | StyleGroupStart},
    {PrgWidth2, K::RadioButton, "2 (short)", 8, 64, 38, 9, kHelv8, kNone, kNone, kRadio},
    {PrgWidth1, K::RadioButton, "1 (char)", 8, 56, 38, 9, kHelv8, kNone, kNone, kRadio},
    {PrgWidthFrame, K::FrameRectangle, "", 5, 55, 44, 27, nullptr, kNone, kNone, 0},
    {PrgSigned, K::RadioButton, "signed", 8, 44, 38, 9, kHelv8, kNone, kNone, kRadio | StyleGroupStart},
    {PrgUnsigned, K::RadioButton, "unsigned", 8, 36, 38, 9, kHelv8, kNone, kNone, kRadio},
    {PrgSignFrame, K::FrameRectangle, "", 5, 36, 44, 18, nullptr, kNone, kNone, 0},
    {PrgAnd, K::PushButton, "and", 7, 24, 20, 11, kVio10, kNone, kNone, kButton},
    {PrgOr, K::PushButton, "or", 27, 24, 20, 11, kVio10, kNone, kNone, kButton},
    {PrgXor, K::PushButton, "xor", 27, 13, 20, 11, kVio10, kNone, kNone, kButton},
    {PrgNot, K::PushButton, "not", 64, 1, 20, 11, kVio10, kNone, kNone, kButton},
    {PrgShl, K::PushButton, "shl", 7, 2, 20, 11, kVio10, kNone, kNone, kButton},
    {PrgShr, K::PushButton, "shr", 27, 2, 20, 11, kVio10, kNone, kNone, kButton},
    {PrgMod, K::PushButton, "mod", 7, 13, 20, 11, kVio10, kNone, kNone, kButton},
    {PrgWarnings, K::MultiLineEntry, "", 0, 82, 97, 17, kHelv8, kDarkRed, kLightGrey,
     StyleReadOnly | StyleWordWrap | StyleGroupStart},
};

// The about dialog: reached from the keyboard, so its buttons are tab stops.
constexpr int kYellow = 0xFFFF00, kGrey = 0x808080;
// These buttons have StyleTabStop without StyleNoFocus, so a click moves the focus to them, in
// contrast to the calculator keys. The read-only text is a tab stop as well, so it can be reached
// and scrolled without the mouse.
constexpr ControlTemplate kAboutControls[] = {
    {AboutText, K::MultiLineEntry, "", 5, 79, 267, 67, nullptr, kYellow, kGrey,
     StyleReadOnly | StyleWordWrap | StyleTabStop},
    {AboutHowToUse, K::PushButton, "how to use Numora", 13, 64, 106, 12, nullptr, kNone, kNone, StyleTabStop},
    {AboutContents, K::PushButton, "showing help contents", 154, 149, 106, 12, nullptr, kNone, kNone, StyleTabStop},
    {AboutWhatIs, K::PushButton, "What is Numora ?", 153, 50, 106, 12, nullptr, kNone, kNone, StyleTabStop},
    {AboutGerman, K::PushButton, "german language", 14, 149, 106, 12, nullptr, kNone, kNone, StyleTabStop},
    {AboutOk, K::PushButton, "OK", 154, 6, 77, 12, nullptr, kNone, kNone, StyleTabStop},
};

// Each row gives id, title, position, size, frame parts and the control table with its length. The
// length comes from std::size, so a control added to a table is counted without an edit here. The
// windows beside the main one are placed from its lower left corner: with the main window 193 by
// 99, the programmer's window ends at -102 + 98 = -4, the Regression window starts at 200, and the
// scientific one at a height of 119. If the main window changes size, these positions have to
// follow. Only the main window can be minimized or resized.
constexpr DialogTemplate kDialogs[] = {
    {kMainDialog, "Numora", 57, 15, 193, 99,
     FrameTitleBar | FrameSystemMenu | FrameMinimizeButton | FrameSizingBorder | FrameTaskList | FrameVisible | FrameColourMenu,
     kMainControls, static_cast<int>(std::size(kMainControls))},
    {kScientificDialog, "scientific functions", 17, 119, 145, 53, FrameTitleBar | FrameSystemMenu | FrameVisible | FrameColourMenu,
     kScientificControls, static_cast<int>(std::size(kScientificControls))},
    {kProgrammersDialog, "Programmers window", -102, 2, 98, 99, FrameTitleBar | FrameSystemMenu | FrameVisible | FrameColourMenu,
     kProgrammersControls, static_cast<int>(std::size(kProgrammersControls))},
    {kAboutDialog, "About Numora", 16, 14, 276, 164, FrameTitleBar | FrameSystemMenu | FrameVisible, kAboutControls,
     static_cast<int>(std::size(kAboutControls))},
    {kRegressionDialog, "Regression", 200, 36, 88, 46, FrameTitleBar | FrameSystemMenu | FrameVisible | FrameColourMenu,
     kRegressionControls, static_cast<int>(std::size(kRegressionControls))},
};

}  // namespace

// Searches the table from the start and returns the first row with this id, so ids must stay
// unique. The pointer refers to constant data that lives as long as the program; the caller must
// not free it.
const DialogTemplate* findDialogTemplate(int id) {
  // The loop variable has to be a reference: with a copy, the address returned below would point
  // to a local that is gone after the return.
  for (const DialogTemplate& d : kDialogs)
    if (d.id == id) return &d;
  // An unknown id gives null, so a caller has to test the result before using it, as
  // accessibleLabelOf does.
  return nullptr;
}

namespace {

// The names of the controls that show no caption of their own, in English and German.
struct AccessibleName {
  // The two numbers form one key. A lookup compares both, so a control number has to be unique
  // only within its own dialog.
  int dialog, control;
  MessagePair words;
};
// Covers the entry fields, multi-line texts, the spin button and the history list, all of which
// have an empty text in their template. The output-format list also has an empty text but gets its
// words from the label table below, and the frames get none. A new control without a caption needs
// a row here, or accessibleNameOf finds nothing for it.
constexpr AccessibleName kAccessibleNames[] = {
    {kMainDialog, FormulaField, {"formula", "Formel"}},
    {kMainDialog, ResultField, {"result", "Ergebnis"}},
    {kMainDialog, StatusLine, {"status", "Statuszeile"}},
    {kMainDialog, VField, {"V", "V"}},
    {kMainDialog, WField, {"W", "W"}},
    {kMainDialog, XField, {"X", "X"}},
    {kMainDialog, YField, {"Y", "Y"}},
    {kMainDialog, ZField, {"Z", "Z"}},
    {kMainDialog, PrecisionSpin, {"precision", "Genauigkeit"}},
    {kMainDialog, HistoryList, {"history", "History"}},
    {kProgrammersDialog, PrgWarnings, {"warnings", "Warnungen"}},
    {kRegressionDialog, RegressionTargetField, {"target", "Ziel"}},
    {kRegressionDialog, RegressionMessageBox, {"message", "Meldung"}},
    {kAboutDialog, AboutText, {"about Numora", "Produktinfo Numora"}},
};

// The labels, each given to the control named and to the other radio buttons of its group.
constexpr AccessibleName kAccessibleLabels[] = {
    {kMainDialog, OutputFormatList, {"output format", "Ausgabeformat"}},
    {kProgrammersDialog, PrgWidth4, {"integer width", "Ganzzahlbreite"}},
    {kProgrammersDialog, PrgSigned, {"sign", "Vorzeichen"}},
};

}  // namespace

// The table holds both languages and chooseText picks one at each call, so the answer follows the
// language in force at that moment. A caller that keeps the text has to ask again after a language
// change.
const char* accessibleNameOf(int dialogId, int controlId) {
  // A linear search is enough for a table this short; the order of the rows does not matter, since
  // no pair of dialog and control occurs twice.
  for (const AccessibleName& a : kAccessibleNames)
    if (a.dialog == dialogId && a.control == controlId) return chooseText(a.words);
  // Null means that no separate name is recorded, as for a digit button, whose caption already
  // says what it is.
  return nullptr;
}

// Gives the heading a control belongs under, not its own name: the radio button "2 (short)" keeps
// its caption and gets "integer width" from here. One row serves a whole radio group. For
// PrgWidth2 the row of PrgWidth4 matches through the group; for PrgUnsigned that row fails,
// because PrgSigned opens a new group, and the next row gives "sign". The output-format list
// matches directly by its number.
const char* accessibleLabelOf(int dialogId, int controlId) {
  // Looked up once before the loop, because the group test needs the rows of the whole dialog. It
  // is null for an unknown id, and the condition below checks that before dereferencing it.
  const DialogTemplate* dialog = findDialogTemplate(dialogId);
  // The dialog number is compared first, so the group test runs only when the labelled control
  // belongs to the same template as the one asked about. The direct comparison comes next and
  // spares the group search for the control named in the row.
  for (const AccessibleName& a : kAccessibleLabels)
    if (a.dialog == dialogId && (a.control == controlId || (dialog && sameRadioGroup(*dialog, a.control, controlId))))
      return chooseText(a.words);
  // Reached for any control that is neither named in a label row nor in the radio group of one
  // that is, such as a push button.
  return nullptr;
}
