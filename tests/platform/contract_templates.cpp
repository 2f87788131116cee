// The templates of the contract tests: a window of each kind of control the tests drive, and a
// plain dialog beside it. Defined here, they take the place of the program's templates in the
// test programs (an archive's member is linked only for a symbol still missing), so that the
// contract holds whatever the program's dialogs look like.
#include <iterator>

#include "platform/dialog_template.h"
#include "platform/shortcut_table.h"
#include "tests/platform/contract_fixture.h"

namespace {

using K = ControlKind;
constexpr unsigned kButton = StyleNoFocus;
constexpr unsigned kEdit = StyleMargin | StyleTabStop;
constexpr unsigned kCheckBox = StyleGroupStart | StyleTabStop | StyleNoFocus;

// Places in dialog units, origin bottom left: the result at the top, then the status line and
// the formula, the buttons and the list below, the precision and X on the right.
constexpr ControlTemplate kContractControls[] = {
    {ctl::kResult, K::EntryField, "", 19, 87, 81, 8, nullptr, kNoColour, kNoColour, StyleReadOnly | kEdit},
    {ctl::kStatus, K::EntryField, "", 27, 78, 155, 7, nullptr, kNoColour, kNoColour, StyleReadOnly | StyleTabStop},
    {ctl::kFormula, K::EntryField, "", 19, 68, 161, 8, nullptr, kNoColour, kNoColour, kEdit},
    {ctl::kAutoclip, K::CheckBox, "autoclip", 153, 57, 36, 7, nullptr, kNoColour, kNoColour, kCheckBox},
    {ctl::kClipvar, K::CheckBox, "clipvar", 153, 50, 36, 7, nullptr, kNoColour, kNoColour, kCheckBox},
    {ctl::kDivide, K::PushButton, "\xF6", 70, 23, 17, 11, nullptr, kNoColour, kNoColour, kButton},
    {ctl::kPlus, K::PushButton, "+", 53, 12, 17, 11, nullptr, kNoColour, kNoColour, kButton},
    {ctl::kFormats, K::DropDownList, "", 111, -26, 75, 71, nullptr, kNoColour, kNoColour, StyleTabStop},
    {ctl::kPrecision, K::SpinButton, "", 150, 27, 27, 11, nullptr, kNoColour, kNoColour,
     StyleLeftAligned | StyleTabStop},
    {ctl::kX, K::EntryField, "", 150, 15, 39, 8, nullptr, kNoColour, kNoColour, kEdit},
    {ctl::kHistory, K::ListBox, "", 19, 1, 6, 67, nullptr, kNoColour, kNoColour, StyleHidden | StyleTabStop},
};

constexpr ControlTemplate kPlainControls[] = {
    {ctl::kOk, K::PushButton, "OK", 10, 5, 40, 12, nullptr, kNoColour, kNoColour, StyleTabStop},
};

constexpr DialogTemplate kDialogs[] = {
    {kContractDialog, "contract", 57, 15, 193, 99,
     FrameTitleBar | FrameSystemMenu | FrameMinimizeButton | FrameSizingBorder | FrameTaskList | FrameVisible |
         FrameColourMenu,
     kContractControls, static_cast<int>(std::size(kContractControls))},
    {kPlainDialog, "plain", 16, 14, 60, 30, FrameTitleBar | FrameSystemMenu | FrameVisible, kPlainControls,
     static_cast<int>(std::size(kPlainControls))},
};

}  // namespace

const DialogTemplate* findDialogTemplate(int id) {
  for (const DialogTemplate& d : kDialogs)
    if (d.id == id) return &d;
  return nullptr;
}

const char* accessibleNameOf(int, int) { return nullptr; }
const char* accessibleLabelOf(int, int) { return nullptr; }
ShortcutTable findShortcutTable(int) { return {}; }
