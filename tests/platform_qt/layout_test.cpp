// The main window as drawn from its template: captions legible and inside their controls, the
// template's upward y turned into Qt's downward one, the characters the captions stand for.
#include <string>

#include "platform/dialog_template.h"
#include "qt_fixture.h"

namespace {

bool hasCaption(const ControlTemplate& c) {
  const bool captioned = c.kind == ControlKind::PushButton || c.kind == ControlKind::CheckBox ||
                         c.kind == ControlKind::RadioButton || c.kind == ControlKind::StaticText ||
                         c.kind == ControlKind::GroupBox;
  return captioned && c.text && *c.text;
}

int quietProcedure(Window, const Message&) { return 0; }

}  // namespace

TEST_F(QtBackend, EveryCaptionFitsItsControlInALegibleFont) {
  run([](Window w) {
    for (int dialogId : {kMainDialog, kScientificDialog, kProgrammersDialog, kRegressionDialog}) {
      const Window shown = dialogId == kMainDialog ? w : loadDialog(dialogId, quietProcedure, w);
      ASSERT_NE(shown, kNoWindow);
      const DialogTemplate& dialog = *findDialogTemplate(dialogId);
      for (int i = 0; i < dialog.controlCount; ++i) {
        const ControlTemplate& c = dialog.controls[i];
        if (!hasCaption(c)) continue;
        SCOPED_TRACE(testing::Message() << dialogId << ": " << c.id);
        const ShownControl control = qtShownControl(shown, c.id);
        ASSERT_TRUE(control.exists);
        EXPECT_TRUE(control.captionFits) << control.caption << " in " << control.geometry.cx << "x"
                                         << control.geometry.cy;
        EXPECT_GE(control.points, 7.9) << "the template asks for 3 and 5 points in places";
        const bool vio = c.font && std::string(c.font).find("System VIO") != std::string::npos;
        EXPECT_EQ(control.monospace, vio);
      }
    }
  });
}

// A group box drawn around controls must not take their clicks, whatever the template's order.
TEST_F(QtBackend, ControlsInsideAGroupBoxTakeTheirOwnClicks) {
  run([](Window w) {
    const Window functions = loadDialog(kScientificDialog, quietProcedure, w);
    ASSERT_NE(functions, kNoWindow);
    qtUserClick(functions, SciDegree);  // "degree", inside "trigonometric fct."
    EXPECT_TRUE(isChecked(functions, SciDegree));
  });
}

struct Shown {
  int id;
  const char* caption;  // UTF-8
};
const Shown kCaptions[] = {
    {ToClipboardButton, "→Z"},
    {ResultToYButton, "Y←"},
    {ClipboardToFormulaButton, "Z→"},
    {BackspaceButton, "←del"},
    {DeleteButton, "del→"},
    {HomeButton, "|←"},
    {ResultAsFormulaButton, "↓"},
    {DivideButton, "÷"},
    {EquationToClipboardButton, "=→Z"},
    {OutputFormatGroup, "output format"},
};

TEST_F(QtBackend, CaptionsShowTheCharactersTheirBytesStandFor) {
  run([](Window w) {
    for (const Shown& s : kCaptions) {
      SCOPED_TRACE(s.id);
      EXPECT_EQ(qtShownControl(w, s.id).caption, s.caption);
    }
    setWindowText(w, PlusButton, "a&b\x1A");
    EXPECT_EQ(qtShownControl(w, PlusButton).caption, "a&b→") << "no mnemonics";
    EXPECT_EQ(windowText(w, PlusButton), "a&b\x1A");
  });
}

// Template rectangles have their origin at the bottom left of the client area; Qt's widgets at
// the top left. A frame of another height keeps every control at its distance from the bottom.
TEST_F(QtBackend, ControlsStandWhereTheTemplatePutsThemMeasuredFromTheBottom) {
  react([](Window, const Message& m) { return m.kind == MsgAdjustWindow ? 1 : 0; });
  run([](Window w) {
    // Where the user looks for them: the keypad bottom left, the result at the top, the output
    // format group to the right of the keypad.
    const WindowRect zero = windowRect(w, Digit0Button), result = windowRect(w, ResultField),
                     formats = windowRect(w, OutputFormatGroup);
    const WindowRect frame = windowRect(w, 0);
    EXPECT_LT(zero.x, frame.cx / 20);
    EXPECT_LT(zero.y, frame.cy / 20);
    EXPECT_GT(result.y, frame.cy * 4 / 5);
    EXPECT_GT(formats.x, windowRect(w, CloseBracketButton).x + windowRect(w, CloseBracketButton).cx);

    const DialogTemplate& main = *findDialogTemplate(kMainDialog);
    for (int height : {0, 60}) {
      SCOPED_TRACE(height);
      if (height) driverRequestRect(w, {frame.x, frame.y, frame.cx, frame.cy + height});
      const int client = qtClientHeight(w);
      for (int i = 0; i < main.controlCount; ++i) {
        const int id = main.controls[i].id;
        SCOPED_TRACE(id);
        const WindowRect r = windowRect(w, id);
        const WindowRect g = qtShownControl(w, id).geometry;
        EXPECT_EQ(g.x, r.x);
        EXPECT_EQ(g.y, client - (r.y + r.cy)) << "the top edge";
        EXPECT_EQ(g.cx, r.cx);
        if (main.controls[i].kind == ControlKind::DropDownList) {
          EXPECT_LT(g.cy, r.cy / 3) << "one line high; the rest of its rectangle is the dropped list";
          EXPECT_GE(qtDroppedEntries(w, id), 5);
        } else {
          EXPECT_EQ(g.cy, r.cy) << "fields with a margin are drawn in their whole rectangle";
        }
      }
    }
  });
}

// The programmer's window opens to the left of the main window; beside a main window at the
// screen's left edge it opens on the right, clear of the main window and wholly on the screen.
TEST_F(QtBackend, ToolWindowBesideAMainWindowAtTheScreensEdgeOpensOnTheOtherSide) {
  run([](Window w) {
    WindowRect main = windowRect(w, 0);
    main.x = 0;
    setWindowRect(w, 0, main);
    const Window programmers = loadDialog(kProgrammersDialog, quietProcedure, w);
    ASSERT_NE(programmers, kNoWindow);
    const WindowRect placed = windowRect(programmers, 0);
    EXPECT_GE(placed.x, main.x + main.cx);
    EXPECT_GT(placed.cx, 0);
    EXPECT_LT(placed.x - (main.x + main.cx), main.cx / 10) << "beside it, at the template's distance";
  });
}

// Own colours show on the widget; a control without one shows its window's, a tool window's
// controls the main window's, whatever kind of widget they are.
TEST_F(QtBackend, ColoursShowOnEveryKindOfWidget) {
  run([](Window w) {
    setOwnColour(w, Digit7Button, ColourKind::Background, 0xFF0000);
    EXPECT_EQ(qtShownControl(w, Digit7Button).background, 0xFF0000) << "button 7";
    setOwnColour(w, 0, ColourKind::Background, 0x202020);
    setOwnColour(w, 0, ColourKind::Foreground, 0xE0E0E0);
    // a button, a field, the spin button, the drop-down list
    for (int id : {Digit8Button, XField, PrecisionSpin, OutputFormatList}) {
      SCOPED_TRACE(id);
      EXPECT_EQ(qtShownControl(w, id).background, 0x202020);
      EXPECT_EQ(qtShownControl(w, id).foreground, 0xE0E0E0);
    }
    EXPECT_EQ(qtShownControl(w, AutoclipBox).background, 0x202020) << "a check box; its text is its own dark blue";
    EXPECT_EQ(qtShownControl(w, AutoclipBox).foreground, 0x0000B4);
    EXPECT_EQ(qtShownControl(w, Digit7Button).background, 0xFF0000) << "its own colour stays";
    EXPECT_EQ(qtShownControl(w, ResultField).background, 0xFFFFFF) << "the result field's own white";
    const Window programmers = loadDialog(kProgrammersDialog, quietProcedure, w);
    ASSERT_NE(programmers, kNoWindow);
    EXPECT_EQ(qtShownControl(programmers, PrgDigitA).background, 0x202020) << "taken over from the main window";
    setOwnColour(w, Digit7Button, ColourKind::Background, kNoColour);
    EXPECT_EQ(qtShownControl(w, Digit7Button).background, 0x202020) << "back to the window's";
  });
}

