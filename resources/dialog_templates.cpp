// The dialog templates of the program: for every control its id, kind, text, place and size in
// dialog units (origin bottom left, y upward), font, colours and styles.
#include <iterator>

#include "platform/dialog_template.h"

namespace {

constexpr int kDarkBlue = 0x0000B4;
constexpr int kDarkRed = 0x800000;
constexpr int kLightGrey = 0xCCCCCC;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
constexpr int kNone = kNoColour;

using K = ControlKind;
constexpr unsigned kButton = StyleNoFocus;
constexpr unsigned kEdit = StyleMargin | StyleTabStop;
constexpr unsigned kReadOnly = StyleReadOnly;
// Reached by Tab, but a click leaves the keyboard focus where it was, as with the buttons.
constexpr unsigned kCheckBox = StyleGroupStart | StyleTabStop | StyleNoFocus;

constexpr const char* kVio3 = "3.System VIO";
constexpr const char* kVio5 = "5.System VIO";
constexpr const char* kVio10 = "10.System VIO";
constexpr const char* kVio11 = "11.System VIO";
constexpr const char* kVio15 = "15.System VIO";
constexpr const char* kHelv8 = "8.Helv";

// The main window.
constexpr ControlTemplate kMainControls[] = {
    {121, K::EntryField, "", 19, 87, 81, 8, nullptr, kDarkBlue, kWhite, kReadOnly | StyleMargin | StyleTabStop},
    {153, K::PushButton, "Z", 119, 85, 15, 11, nullptr, kNone, kNone, kButton},
    {143, K::EntryField, "", 137, 87, 52, 7, kHelv8, kNone, kWhite, kReadOnly | StyleMargin},
    {174, K::EntryField, "", 27, 78, 155, 7, kHelv8, kDarkRed, kLightGrey, kReadOnly | StyleTabStop},
    {102, K::EntryField, "", 19, 68, 161, 8, nullptr, kNone, kNone, kEdit},
    {169, K::PushButton, "\x1A" "Z", 102, 87, 14, 8, kVio10, kNone, kNone, kButton},
    {167, K::PushButton, "Y\x1B", 2, 90, 14, 8, kVio10, kNone, kNone, kButton},
    {164, K::PushButton, "X\x1B", 2, 82, 14, 8, kVio10, kNone, kNone, kButton},
    {168, K::PushButton, "Z\x1B", 2, 73, 14, 8, kVio10, kNone, kNone, kButton},
    {170, K::PushButton, "Z\x1A", 2, 65, 14, 8, kVio10, kNone, kNone, kButton},
    {172, K::PushButton, "=\x1A" "Z", 2, 57, 20, 8, kVio10, kNone, kNone, kButton},
    {182, K::PushButton, "\x1B" "del", 25, 57, 21, 8, kVio5, kNone, kNone, kButton},
    {183, K::PushButton, "\x1B", 60, 57, 14, 8, kVio15, kNone, kNone, kButton},
    {184, K::PushButton, "\x1A", 74, 57, 14, 8, kVio15, kNone, kNone, kButton},
    {185, K::PushButton, "del\x1A", 102, 57, 21, 8, kVio5, kNone, kNone, kButton},
    {144, K::CheckBox, "autoclip", 153, 57, 36, 7, kHelv8, kDarkBlue, kNone, kCheckBox},
    {181, K::PushButton, "prg", 2, 45, 17, 11, kVio5, kDarkBlue, kNone, kButton},
    {162, K::PushButton, "fct", 19, 45, 17, 11, kVio5, kDarkBlue, kNone, kButton},
    {128, K::PushButton, "1/", 36, 45, 17, 11, kVio10, kNone, kNone, kButton},
    {163, K::PushButton, "undo", 87, 45, 18, 11, kVio3, kNone, kNone, kButton},
    {166, K::PushButton, "AC", 70, 45, 17, 11, kVio10, kNone, kNone, kButton},
    {110, K::PushButton, "7", 2, 34, 17, 11, nullptr, kNone, kNone, kButton},
    {111, K::PushButton, "8", 19, 34, 17, 11, nullptr, kNone, kNone, kButton},
    {112, K::PushButton, "9", 36, 34, 17, 11, nullptr, kNone, kNone, kButton},
    {125, K::PushButton, "pwr", 53, 34, 17, 11, kVio5, kNone, kNone, kButton},
    {129, K::PushButton, "reg", 87, 23, 18, 11, kVio5, kDarkBlue, kNone, kButton},
    {124, K::PushButton, "min", 70, 34, 17, 11, kVio5, kNone, kNone, kButton},
    {107, K::PushButton, "4", 2, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {108, K::PushButton, "5", 19, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {109, K::PushButton, "6", 36, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {116, K::PushButton, "*", 53, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {115, K::PushButton, "\xF6", 70, 23, 17, 11, nullptr, kNone, kNone, kButton},
    {104, K::PushButton, "1", 2, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {105, K::PushButton, "2", 19, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {106, K::PushButton, "3", 36, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {113, K::PushButton, "+", 53, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {114, K::PushButton, "-", 70, 12, 17, 11, nullptr, kNone, kNone, kButton},
    {103, K::PushButton, "0", 2, 1, 17, 11, nullptr, kNone, kNone, kButton},
    {127, K::PushButton, ".", 19, 1, 17, 11, nullptr, kNone, kNone, kButton},
    {126, K::PushButton, "EXP", 36, 1, 17, 11, kVio5, kNone, kNone, kButton},
    {122, K::PushButton, "(", 53, 1, 17, 11, kVio11, kNone, kNone, kButton},
    {123, K::PushButton, ")", 70, 1, 17, 11, kVio11, kNone, kNone, kButton},
    {191, K::GroupBox, "output format", 108, 26, 82, 26, kHelv8, kDarkBlue, kNone, 0},
    {171, K::DropDownList, "", 111, -26, 75, 71, kHelv8, kNone, kNone, StyleTabStop},
    {192, K::StaticText, "precision", 117, 27, 30, 7, kHelv8, kBlack, kNone, 0},
    {136, K::SpinButton, "", 150, 27, 27, 11, kHelv8, kNone, kNone, StyleLeftAligned | StyleTabStop},
    {151, K::PushButton, "X", 135, 12, 13, 11, nullptr, kNone, kNone, kButton},
    {141, K::EntryField, "", 150, 15, 39, 8, nullptr, kNone, kNone, kEdit},
    {152, K::PushButton, "Y", 135, 1, 13, 11, nullptr, kNone, kNone, kButton},
    {142, K::EntryField, "", 150, 3, 39, 8, nullptr, kNone, kNone, kEdit},
    {190, K::PushButton, "help", 126, 57, 23, 8, kVio5, kNone, kNone, kButton},
    {145, K::PushButton, "%", 53, 45, 17, 11, kHelv8, kNone, kNone, kButton},
    {146, K::PushButton, "com", 87, 34, 18, 11, kVio5, kNone, kNone, kButton},
    {148, K::PushButton, "F", 182, 72, 9, 8, kHelv8, kNone, kNone, kButton},
    {147, K::PushButton, "H", 182, 64, 9, 8, kHelv8, kNone, kNone, kButton},
    {149, K::PushButton, "\x19", 16, 77, 9, 8, kHelv8, kNone, kNone, kButton},
    {155, K::PushButton, "V", 91, 12, 13, 11, nullptr, kNone, kNone, kButton},
    {157, K::EntryField, "", 106, 15, 24, 8, nullptr, kNone, kNone, kEdit},
    {154, K::PushButton, "W", 91, 1, 13, 11, nullptr, kNone, kNone, kButton},
    {156, K::EntryField, "", 106, 3, 24, 8, nullptr, kNone, kNone, kEdit},
    {186, K::PushButton, "|\x1B", 46, 57, 14, 8, kVio5, kNone, kNone, kButton},
    {187, K::PushButton, "\x1A|", 88, 57, 14, 8, kVio5, kNone, kNone, kButton},
    {150, K::CheckBox, "clipvar", 153, 50, 36, 7, kHelv8, kDarkBlue, kNone, kCheckBox},
    {101, K::ListBox, "", 19, 1, 6, 67, kHelv8, kNone, kNone, StyleHidden | StyleTabStop},
};

// The Regression window: the target, the solve buttons, and the message box.
constexpr int kGreen = 0x008000;
constexpr ControlTemplate kRegressionControls[] = {
    {402, K::EntryField, "", 16, 33, 68, 8, nullptr, kNone, kNone, kEdit},
    {409, K::PushButton, "=", 2, 33, 12, 8, "12.Helv", kNone, kNone, kButton},
    {404, K::PushButton, "V?", 2, 12, 18, 11, nullptr, kNone, kNone, kButton},
    {406, K::PushButton, "X?", 20, 12, 18, 11, nullptr, kNone, kNone, kButton},
    {405, K::PushButton, "W?", 2, 1, 18, 11, nullptr, kNone, kNone, kButton},
    {407, K::PushButton, "Y?", 20, 1, 18, 11, nullptr, kNone, kNone, kButton},
    {403, K::MultiLineEntry, "", 39, 1, 47, 30, kHelv8, kGreen, kLightGrey,
     StyleTabStop | StyleGroupStart | StyleReadOnly | StyleWordWrap},
};

// The scientific-functions window: above the main window, from its lower left corner.
constexpr ControlTemplate kScientificControls[] = {
    {204, K::PushButton, "sin", 6, 34, 26, 11, kVio10, kNone, kNone, kButton},
    {207, K::PushButton, "asin", 32, 34, 26, 11, kVio10, kNone, kNone, kButton},
    {210, K::PushButton, "log", 67, 34, 26, 11, kVio10, kNone, kNone, kButton},
    {212, K::PushButton, "abs", 116, 18, 26, 11, kVio10, kNone, kNone, kButton},
    {231, K::PushButton, "Pi", 43, 3, 15, 11, nullptr, kNone, kNone, kButton},
    {205, K::PushButton, "cos", 6, 24, 26, 11, kVio10, kNone, kNone, kButton},
    {208, K::PushButton, "acos", 32, 24, 26, 11, kVio10, kNone, kNone, kButton},
    {211, K::PushButton, "ln", 93, 34, 26, 11, kVio10, kNone, kNone, kButton},
    {213, K::PushButton, "int", 90, 18, 26, 11, kVio10, kNone, kNone, kButton},
    {232, K::PushButton, "Eul", 119, 34, 21, 11, nullptr, kNone, kNone, kButton},
    {206, K::PushButton, "tan", 6, 14, 26, 11, kVio10, kNone, kNone, kButton},
    {209, K::PushButton, "atan", 32, 14, 26, 11, kVio10, kNone, kNone, kButton},
    {217, K::PushButton, "fac", 64, 5, 26, 11, kVio10, kNone, kNone, kButton},
    {214, K::PushButton, "frac", 64, 18, 26, 11, kVio10, kNone, kNone, kButton},
    {203, K::CheckBox, "degree", 7, 4, 34, 8, kHelv8, kDarkBlue, kNone, kCheckBox},
    {215, K::PushButton, "sqr", 90, 5, 26, 11, kVio10, kNone, kNone, kButton},
    {216, K::PushButton, "sqrt", 116, 5, 26, 11, kVio10, kNone, kNone, kButton},
    {241, K::GroupBox, "trigonometric fct.", 3, 1, 59, 50, kHelv8, kNone, kNone, 0},
    {242, K::GroupBox, "logarithmic functions", 65, 31, 77, 20, kHelv8, kNone, kNone, 0},
};

// The programmer's window: to the left of the main window.
constexpr unsigned kRadio = StyleTabStop | StyleNoFocus;
constexpr ControlTemplate kProgrammersControls[] = {
    {310, K::PushButton, "A", 57, 36, 17, 11, nullptr, kNone, kNone, kButton},
    {311, K::PushButton, "B", 57, 25, 17, 11, nullptr, kNone, kNone, kButton},
    {312, K::PushButton, "C", 57, 14, 17, 11, nullptr, kNone, kNone, kButton},
    {313, K::PushButton, "D", 74, 36, 17, 11, nullptr, kNone, kNone, kButton},
    {314, K::PushButton, "E", 74, 25, 17, 11, nullptr, kNone, kNone, kButton},
    {315, K::PushButton, "F", 74, 14, 17, 11, nullptr, kNone, kNone, kButton},
    {321, K::PushButton, "hex", 61, 48, 26, 11, kVio10, kNone, kNone, kButton},
    {323, K::PushButton, "bin", 74, 61, 23, 11, kVio10, kNone, kNone, kButton},
    {322, K::PushButton, "oct", 51, 61, 23, 11, kVio10, kNone, kNone, kButton},
    {324, K::PushButton, "Ascii", 61, 72, 26, 11, kVio5, kNone, kNone, kButton},
    {101, K::FrameRectangle, "", 54, 13, 40, 47, nullptr, kNone, kNone, 0},
    {330, K::RadioButton, "4 (long)", 8, 72, 38, 9, kHelv8, kNone, kNone, kRadio | StyleGroupStart},
    {331, K::RadioButton, "2 (short)", 8, 64, 38, 9, kHelv8, kNone, kNone, kRadio},
    {332, K::RadioButton, "1 (char)", 8, 56, 38, 9, kHelv8, kNone, kNone, kRadio},
    {104, K::FrameRectangle, "", 5, 55, 44, 27, nullptr, kNone, kNone, 0},
    {340, K::RadioButton, "signed", 8, 44, 38, 9, kHelv8, kNone, kNone, kRadio | StyleGroupStart},
    {341, K::RadioButton, "unsigned", 8, 36, 38, 9, kHelv8, kNone, kNone, kRadio},
    {108, K::FrameRectangle, "", 5, 36, 44, 18, nullptr, kNone, kNone, 0},
    {350, K::PushButton, "and", 7, 24, 20, 11, kVio10, kNone, kNone, kButton},
    {351, K::PushButton, "or", 27, 24, 20, 11, kVio10, kNone, kNone, kButton},
    {352, K::PushButton, "xor", 27, 13, 20, 11, kVio10, kNone, kNone, kButton},
    {360, K::PushButton, "not", 64, 1, 20, 11, kVio10, kNone, kNone, kButton},
    {353, K::PushButton, "shl", 7, 2, 20, 11, kVio10, kNone, kNone, kButton},
    {354, K::PushButton, "shr", 27, 2, 20, 11, kVio10, kNone, kNone, kButton},
    {355, K::PushButton, "mod", 7, 13, 20, 11, kVio10, kNone, kNone, kButton},
    {370, K::MultiLineEntry, "", 0, 82, 97, 17, kHelv8, kDarkRed, kLightGrey,
     StyleReadOnly | StyleWordWrap | StyleGroupStart},
};

// The about dialog: reached from the keyboard, so its buttons are tab stops.
constexpr int kYellow = 0xFFFF00, kGrey = 0x808080;
constexpr ControlTemplate kAboutControls[] = {
    {910, K::MultiLineEntry, "", 5, 79, 267, 67, nullptr, kYellow, kGrey, StyleReadOnly | StyleWordWrap | StyleTabStop},
    {902, K::PushButton, "how to use Numora", 13, 64, 106, 12, nullptr, kNone, kNone, StyleTabStop},
    {904, K::PushButton, "showing help contents", 154, 149, 106, 12, nullptr, kNone, kNone, StyleTabStop},
    {906, K::PushButton, "What is Numora ?", 153, 50, 106, 12, nullptr, kNone, kNone, StyleTabStop},
    {912, K::PushButton, "german language", 14, 149, 106, 12, nullptr, kNone, kNone, StyleTabStop},
    {911, K::PushButton, "OK", 154, 6, 77, 12, nullptr, kNone, kNone, StyleTabStop},
};

constexpr DialogTemplate kDialogs[] = {
    {100, "Numora", 57, 15, 193, 99,
     FrameTitleBar | FrameSystemMenu | FrameMinimizeButton | FrameSizingBorder | FrameTaskList | FrameVisible | FrameColourMenu,
     kMainControls, static_cast<int>(std::size(kMainControls))},
    {200, "scientific functions", 17, 119, 145, 53, FrameTitleBar | FrameSystemMenu | FrameVisible | FrameColourMenu,
     kScientificControls, static_cast<int>(std::size(kScientificControls))},
    {300, "Programmers window", -102, 2, 98, 99, FrameTitleBar | FrameSystemMenu | FrameVisible | FrameColourMenu,
     kProgrammersControls, static_cast<int>(std::size(kProgrammersControls))},
    {900, "About Numora", 16, 14, 276, 164, FrameTitleBar | FrameSystemMenu | FrameVisible, kAboutControls,
     static_cast<int>(std::size(kAboutControls))},
    {400, "Regression", 200, 36, 88, 46, FrameTitleBar | FrameSystemMenu | FrameVisible | FrameColourMenu, kRegressionControls,
     static_cast<int>(std::size(kRegressionControls))},
};

}  // namespace

const DialogTemplate* findDialogTemplate(int id) {
  for (const DialogTemplate& d : kDialogs)
    if (d.id == id) return &d;
  return nullptr;
}

namespace {

// The names of the controls that show no caption of their own, in English and German.
struct AccessibleName {
  int dialog, control;
  const char* english;
  const char* german;
};
constexpr AccessibleName kAccessibleNames[] = {
    {100, 102, "formula", "Formel"},          {100, 121, "result", "Ergebnis"},
    {100, 174, "status", "Statuszeile"},      {100, 157, "V", "V"},
    {100, 156, "W", "W"},                     {100, 141, "X", "X"},
    {100, 142, "Y", "Y"},                     {100, 143, "Z", "Z"},
    {100, 136, "precision", "Genauigkeit"},   {100, 101, "history", "History"},
    {300, 370, "warnings", "Warnungen"},      {400, 402, "target", "Ziel"},
    {400, 403, "message", "Meldung"},         {900, 910, "about Numora", "Produktinfo Numora"},
};

// The labels, each given to the control named and to the other radio buttons of its group.
constexpr AccessibleName kAccessibleLabels[] = {
    {100, 171, "output format", "Ausgabeformat"},
    {300, 330, "integer width", "Ganzzahlbreite"},
    {300, 340, "sign", "Vorzeichen"},
};

const char* inLanguage(const AccessibleName& a, bool german) { return german ? a.german : a.english; }

}  // namespace

const char* accessibleNameOf(int dialogId, int controlId, bool german) {
  for (const AccessibleName& a : kAccessibleNames)
    if (a.dialog == dialogId && a.control == controlId) return inLanguage(a, german);
  return nullptr;
}

const char* accessibleLabelOf(int dialogId, int controlId, bool german) {
  const DialogTemplate* dialog = findDialogTemplate(dialogId);
  for (const AccessibleName& a : kAccessibleLabels)
    if (a.dialog == dialogId && (a.control == controlId || (dialog && sameRadioGroup(*dialog, a.control, controlId))))
      return inLanguage(a, german);
  return nullptr;
}

bool sameRadioGroup(const DialogTemplate& dialog, int a, int b) {
  int group = 0, groupOfA = -1, groupOfB = -1;
  for (int i = 0; i < dialog.controlCount; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    if (c.style & StyleGroupStart) ++group;
    if (c.kind != ControlKind::RadioButton) continue;
    if (c.id == a) groupOfA = group;
    if (c.id == b) groupOfB = group;
  }
  return groupOfA >= 0 && groupOfA == groupOfB;
}

const ControlTemplate* findControlTemplate(const DialogTemplate& dialog, int id) {
  for (int i = 0; i < dialog.controlCount; ++i)
    if (dialog.controls[i].id == id) return &dialog.controls[i];
  return nullptr;
}
