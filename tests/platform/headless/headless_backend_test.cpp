// What only the headless backend promises: its fixed pixel scale, the selection it lets its tests
// make, where it puts the focus at start, and how its modal loop ends without a user.
#include <string>

#include "platform/headless/headless_peek.h"
#include "tests/platform/contract_fixture.h"

using HeadlessBackend = PlatformContract;

TEST_F(HeadlessBackend, DialogUnitsAreTwoPixelsAndMarginsThreeOnEverySide) {
  runMainWindow([](Window w) {
    EXPECT_EQ(windowRect(w, 0), (WindowRect{114, 30, 386, 198}));
    EXPECT_EQ(windowRect(w, ctl::kPlus), (WindowRect{106, 24, 34, 22}));
    EXPECT_EQ(windowRect(w, ctl::kStatus), (WindowRect{54, 156, 310, 14})) << "a field without a margin";
    // the template's 19,68,161,8 is the rectangle inside the margin
    EXPECT_EQ(windowRect(w, ctl::kFormula), (WindowRect{35, 133, 328, 22}));
    EXPECT_EQ(windowRect(w, ctl::kResult), (WindowRect{35, 171, 168, 22}));
    // Two margins of 3 need more than the 4 pixels given, so the inside shrinks to 0 instead of
    // going negative and the field reads back as 6 by 6.
    setWindowRect(w, ctl::kFormula, {0, 0, 4, 4});
    EXPECT_EQ(windowRect(w, ctl::kFormula), (WindowRect{0, 0, 6, 6})) << "no room left inside the margin";
  });
}

struct SelectionCase {
  const char* name;
  // The selection lies between the two positions in either order, and an anchor behind the cursor
  // makes it a backward one. In "12345", 1 and 3 select "23", so typing x gives "1x45" with the
  // cursor at 2.
  int anchor, cursor;
  char typed;  // 0: press `key`
  Key key;
  const char* text;
  int cursorAfter;
};

// Each case starts from "12345" with the limit 5, a full field.
const SelectionCase kSelections[] = {
    {"typing replaces the selection, even in a full field", 1, 3, 'x', Key::End, "1x45", 2},
    {"Backspace removes a backward selection", 3, 1, 0, Key::Backspace, "145", 1},
    {"Delete removes the selection", 1, 4, 0, Key::Delete, "15", 1},
    {"Left ends the selection at its start", 1, 3, 0, Key::Left, "12345", 1},
    {"Right ends the selection at its end", 3, 1, 0, Key::Right, "12345", 3},
    {"Home drops the selection", 2, 4, 0, Key::Home, "12345", 0},
    {"End drops the selection", 2, 1, 0, Key::End, "12345", 5},
    {"positions are kept within the text", -4, 99, 'y', Key::End, "y", 1},
};

TEST_F(HeadlessBackend, SelectionIsReplacedOrRemovedOrEndedByTheKeys) {
  runMainWindow([](Window w) {
    setTextLimit(w, ctl::kFormula, 5);
    for (const SelectionCase& c : kSelections) {
      SCOPED_TRACE(c.name);
      // Restores the full field for each case, since the one before has edited it; the limit of 5
      // stays in force throughout.
      setWindowText(w, ctl::kFormula, "12345");
      // Positions outside the text are moved to its ends: -4 and 99 become 0 and 5, which selects
      // the whole text, so a typed y leaves just "y".
      headlessSelect(w, ctl::kFormula, c.anchor, c.cursor);
      if (c.typed)
        typeCharacter(w, ctl::kFormula, c.typed);
      else
        sendKey(w, ctl::kFormula, c.key);
      EXPECT_EQ(windowText(w, ctl::kFormula), c.text);
      EXPECT_EQ(headlessCursor(w, ctl::kFormula), c.cursorAfter);
      EXPECT_EQ(headlessAnchor(w, ctl::kFormula), c.cursorAfter) << "no selection is left";
    }
  });
}

TEST_F(HeadlessBackend, WholeTextShowsFromItsStartAndAShorterLimitCutsIt) {
  runMainWindow([](Window w) {
    setWindowText(w, ctl::kFormula, "2+3");
    EXPECT_EQ(headlessCursor(w, ctl::kFormula), 0);
    // Moves the cursor to 3, behind the coming cut, so that the shorter limit has to pull it back
    // to 2.
    sendKey(w, ctl::kFormula, Key::End);
    // Setting the text was a change as well; without this the count below would be 2.
    forgetReceived();
    setTextLimit(w, ctl::kFormula, 2);
    EXPECT_EQ(windowText(w, ctl::kFormula), "2+");
    EXPECT_EQ(headlessCursor(w, ctl::kFormula), 2) << "the cursor stays inside the text";
    EXPECT_EQ(countControl(ctl::kFormula, NotifyChanged), 1) << "a cut is a change";
  });
}

TEST_F(HeadlessBackend, FirstTabStopGetsTheFocusUnlessTheInitialisationChoseOne) {
  // the result field, read-only, is the first in reading order
  runMainWindow([](Window w) { EXPECT_EQ(focusedControl(w), ctl::kResult); });
  // The first message is the initialisation. The focus notification must come directly after it,
  // before the script can cause anything.
  ASSERT_GE(received().size(), 2u);
  EXPECT_EQ(received()[1].kind, MsgControl);
  EXPECT_EQ(received()[1].id, ctl::kResult);
  EXPECT_EQ(received()[1].code, NotifyFocus);

  driverReset();
  forgetReceived();
  react([](Window w, const Message& m) {
    // A focus chosen during MsgInitDialog must survive the start, which would otherwise put it on
    // the result field.
    if (m.kind == MsgInitDialog) setFocus(w, ctl::kX);
    return 0;
  });
  runMainWindow([](Window w) { EXPECT_EQ(focusedControl(w), ctl::kX); });
  EXPECT_EQ(countControl(ctl::kFormula, NotifyFocus), 0);
}

// dismissDialog only hides a modal dialog and stores its result. The script still runs inside the
// loop, so the window and its texts can be read until the script returns, and MsgDestroy comes
// after that.
TEST_F(HeadlessBackend, DismissedModalDialogIsDestroyedWhenItsLoopRegainsControl) {
  react([](Window w, const Message& m) {
    if (m.kind == MsgCommand && m.id == ctl::kPlus) dismissDialog(w, 4);
    return 1;
  });
  EXPECT_EQ(runMainWindow([](Window w) {
              setWindowText(w, ctl::kFormula, "8");
              driverClick(w, ctl::kPlus);
              EXPECT_TRUE(ofKind(MsgDestroy).empty());
              EXPECT_FALSE(isVisible(w, 0));
              EXPECT_EQ(driverFindWindow(kContractDialog), kNoWindow) << "no longer open";
              EXPECT_EQ(windowText(w, ctl::kFormula), "8") << "but not yet destroyed";
              // A click on the hidden window is ignored, so the command count stays at 1 and the
              // procedure does not dismiss it twice.
              driverClick(w, ctl::kPlus);
              EXPECT_EQ(ofKind(MsgCommand).size(), 1u) << "a user cannot reach it";
            }),
            4);
  EXPECT_EQ(ofKind(MsgDestroy).size(), 1u);
  // The dismissal already ended the loop, so the close that otherwise follows a script is not
  // sent.
  EXPECT_TRUE(ofKind(MsgClose).empty());
}

TEST_F(HeadlessBackend, LoopWithoutAUserEndsEvenWhenTheProcedureRefusesToClose) {
  // The answer 1 claims the close as handled without dismissing anything. The loop asks only once,
  // then destroys the dialog and returns 0, so a test run cannot hang here.
  react([](Window, const Message& m) { return m.kind == MsgClose ? 1 : 0; });
  EXPECT_EQ(runDialog(kContractDialog, recordingProcedure), 0);
  EXPECT_EQ(ofKind(MsgClose).size(), 1u);
  EXPECT_EQ(ofKind(MsgDestroy).size(), 1u);
}

TEST_F(HeadlessBackend, UnknownTemplateMakesNoWindow) {
  // The two calls report failure differently, -1 as a result and kNoWindow as a handle, and in
  // neither case is the procedure called.
  EXPECT_EQ(runDialog(4242, recordingProcedure), -1);
  EXPECT_EQ(loadDialog(4242, recordingProcedure, kNoWindow), kNoWindow);
  EXPECT_TRUE(received().empty());
}

TEST_F(HeadlessBackend, DriverResetForgetsOpenWindowsWithoutDestroyingThem) {
  Window tool = loadDialog(kContractDialog, recordingProcedure, kNoWindow);
  startTimer(tool, 1001, 800);
  ASSERT_NE(driverFindWindow(kContractDialog), kNoWindow);
  // Clears windows and their timers without calling any procedure, so code that cleans up in
  // MsgDestroy does not run for them.
  driverReset();
  EXPECT_EQ(driverFindWindow(kContractDialog), kNoWindow);
  EXPECT_FALSE(controlExists(tool, ctl::kFormula));
  EXPECT_EQ(driverTimerInterval(tool, 1001), 0);
  EXPECT_TRUE(ofKind(MsgDestroy).empty());
  Window next = loadDialog(kContractDialog, recordingProcedure, kNoWindow);
  // Tests may keep handles across a reset; a reused value would make the old handle reach the new
  // window unnoticed.
  EXPECT_NE(next, tool) << "an old handle never names a new window";
}
