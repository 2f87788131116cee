// Input that reaches the widgets through Qt itself, as from the user and the window manager, comes
// to the procedure as the same messages the driver produces.
#include <vector>

#include "qt_fixture.h"

TEST_F(QtBackend, MouseAndKeysOfTheUserReachTheProcedure) {
  react([](Window, const Message& m) { return m.kind == MsgCommand || m.kind == MsgHelp ? 1 : 0; });
  run([](Window w) {
    ASSERT_TRUE(qtWaitUntilActive(w, 5000));
    EXPECT_EQ(focusedControl(w), ResultField) << "the first tab stop, read-only";
    forget();
    qtUserClick(w, PlusButton);
    ASSERT_EQ(ofKind(MsgCommand).size(), 1u);
    EXPECT_EQ(ofKind(MsgCommand)[0].id, PlusButton);
    EXPECT_EQ(focusedControl(w), ResultField) << "a push button takes no focus";

    qtUserClick(w, XField);
    EXPECT_EQ(count(XField, NotifyFocus), 1);
    qtUserTypes(w, "7+ä");
    EXPECT_EQ(count(XField, NotifyChanged), 3);
    EXPECT_EQ(windowText(w, XField), "7+\x84");

    qtUserPress(w, UserKey::Tab);
    EXPECT_EQ(count(WField, NotifyFocus), 1) << "the next tab stop in reading order";
    EXPECT_EQ(focusedControl(w), WField);
    qtUserClick(w, YField);

    qtUserClick(w, AutoclipBox);
    EXPECT_EQ(count(AutoclipBox, NotifyClicked), 1);
    EXPECT_TRUE(isChecked(w, AutoclipBox));
    EXPECT_EQ(focusedControl(w), YField) << "a check box takes no focus with a click";
    qtUserTypes(w, "1");
    EXPECT_EQ(windowText(w, YField), "1") << "so the next key still reaches the field";

    qtUserPress(w, UserKey::Escape);
    ASSERT_EQ(ofKind(MsgCommand).size(), 2u);
    EXPECT_EQ(ofKind(MsgCommand)[1].id, 2) << "the cancel command";
    EXPECT_TRUE(isVisible(w, 0)) << "handled, so the dialog stays";

    qtUserPress(w, UserKey::F1);
    ASSERT_EQ(ofKind(MsgHelp).size(), 1u);
    EXPECT_EQ(ofKind(MsgHelp)[0].id, YField);
  });
}

// A field's text reads in the code page whether it starts with ASCII or not; a character outside
// it reads as '?'.
TEST_F(QtBackend, FieldTextsReadInTheCodePage) {
  run([](Window w) {
    ASSERT_TRUE(qtWaitUntilActive(w, 5000));
    qtUserClick(w, XField);
    qtUserTypes(w, "12+\xC3\xA4\xE2\x82\xAC" "3");  // "12+ä€3"
    EXPECT_EQ(windowText(w, XField), "12+\x84?3");
    qtUserClick(w, YField);
    qtUserTypes(w, "\xC3\xA4" "1");  // "ä1"
    EXPECT_EQ(windowText(w, YField), "\x84" "1");
  });
}

// Tab visits the tab stops row by row, left to right; the read-only result and status line and the
// check boxes among them, push buttons never.
TEST_F(QtBackend, TabGoesThroughTheTabStopsInReadingOrder) {
  run([](Window w) {
    ASSERT_TRUE(qtWaitUntilActive(w, 5000));
    std::vector<int> visited{focusedControl(w)};
    for (int i = 0; i < 9; ++i) {
      qtUserPress(w, UserKey::Tab);
      visited.push_back(focusedControl(w));
    }
    const std::vector<int> readingOrder{ResultField,      StatusLine,    FormulaField, AutoclipBox, ClipvarBox,
                                        OutputFormatList, PrecisionSpin, VField,       XField,      WField};
    EXPECT_EQ(visited, readingOrder);
  });
}

// Ctrl+V lets the procedure rewrite what the clipboard holds before it reaches the field.
TEST_F(QtBackend, PasteFromTheKeyboardAsksTheProcedure) {
  react([](Window, const Message& m) {
    if (m.kind == MsgControl && m.code == NotifyPaste && m.text) *m.text = "1+2";
    return 0;
  });
  run([](Window w) {
    ASSERT_TRUE(qtWaitUntilActive(w, 5000));
    setTextLimit(w, FormulaField, 100);
    setFocus(w, FormulaField);
    qtOtherProgramCopies("1\n2");
    qtUserPress(w, UserKey::Paste);
    EXPECT_EQ(count(FormulaField, NotifyPaste), 1);
    EXPECT_EQ(windowText(w, FormulaField), "1+2");
  });
}

// Shift+F10 in a field and mouse button 2 on a button open the window's menu; a choice of the
// program's entries reaches the procedure as its command. The window's own entries speak the
// toolkit's language.
TEST_F(QtBackend, MenuFromTheKeyboardAndTheMouseSendsTheChosenCommand) {
  react([](Window, const Message& m) { return m.kind == MsgCommand ? 1 : 0; });
  run([](Window w) {
    ASSERT_TRUE(qtWaitUntilActive(w, 5000));
    appendMenuEntry(w, MenuEntry{});
    appendMenuEntry(w, {701, "Help index"});
    EXPECT_EQ(driverMenuEntries(w).back().text, "Help index");
    EXPECT_EQ(driverMenuEntries(w)[2].text, "Close");
    driverScriptMenuChoice(701);
    qtUserPress(w, UserKey::Menu);
    ASSERT_EQ(ofKind(MsgCommand).size(), 1u);
    EXPECT_EQ(ofKind(MsgCommand)[0].id, 701);
    driverScriptMenuChoice(701);
    qtUserRightClick(w, PlusButton);
    EXPECT_EQ(ofKind(MsgCommand).size(), 2u);
    setToolkitLanguage(true);
    EXPECT_EQ(driverMenuEntries(w)[2].text, "Schlie\xE1" "en");
    setToolkitLanguage(false);
    EXPECT_EQ(driverMenuEntries(w)[2].text, "Close");
  });
}

// The window manager has sized the frame already when Qt reports it: the procedure's correction
// follows, and the controls it moves keep their distance from the bottom.
TEST_F(QtBackend, WindowManagersResizeIsCorrectedByTheProcedure) {
  WindowRect start;
  react([&](Window w, const Message& m) {
    if (m.kind != MsgAdjustWindow) return 0;
    m.rect->cy = start.cy;
    if (m.rect->cx < start.cx) m.rect->cx = start.cx;
    WindowRect f = windowRect(w, CommentsButton);
    f.x = m.rect->cx - 20;
    setWindowRect(w, CommentsButton, f);
    return 0;
  });
  run([&](Window w) {
    start = windowRect(w, 0);
    const WindowRect zero = windowRect(w, Digit0Button);
    qtWindowManagerResize(w, start.cx + 40, start.cy + 30);
    ASSERT_EQ(ofKind(MsgAdjustWindow).size(), 1u);
    EXPECT_EQ(ofKind(MsgAdjustWindow)[0].rect.cx, start.cx + 40);
    EXPECT_EQ(ofKind(MsgAdjustWindow)[0].rect.cy, start.cy + 30);
    EXPECT_EQ(windowRect(w, 0).cx, start.cx + 40);
    EXPECT_EQ(windowRect(w, 0).cy, start.cy);
    EXPECT_EQ(windowRect(w, 0).x, start.x);
    EXPECT_EQ(windowRect(w, 0).y, start.y) << "the bottom edge was dragged: the top stays, so all does";
    EXPECT_EQ(qtClientHeight(w), start.cy);
    EXPECT_EQ(qtShownControl(w, CommentsButton).geometry.x, start.cx + 20);
    EXPECT_TRUE(sameRect(windowRect(w, Digit0Button), zero));
    EXPECT_EQ(qtShownControl(w, Digit0Button).geometry.y, start.cy - (zero.y + zero.cy));

    qtWindowManagerResize(w, start.cx - 30, start.cy);
    EXPECT_EQ(windowRect(w, 0).cx, start.cx) << "never narrower than at start";
    EXPECT_EQ(ofKind(MsgAdjustWindow).size(), 2u) << "a correction is no new request";
  });
}

TEST_F(QtBackend, WindowManagersMinimizeAndRestoreAreAnnouncedInTheOldState) {
  run([](Window w) {
    qtWindowManagerSetState(w, FrameState::Minimized);
    qtProcessEvents(50);  // the window system's own report of the new state changes nothing more
    ASSERT_EQ(ofKind(MsgMinMax).size(), 1u);
    EXPECT_EQ(ofKind(MsgMinMax)[0].param, 1);
    EXPECT_TRUE(ofKind(MsgMinMax)[0].frameVisible) << "announced before the frame goes";
    EXPECT_FALSE(isVisible(w, 0));
    qtWindowManagerSetState(w, FrameState::Normal);
    qtProcessEvents(50);
    ASSERT_EQ(ofKind(MsgMinMax).size(), 2u);
    EXPECT_EQ(ofKind(MsgMinMax)[1].param, 0);
    EXPECT_FALSE(ofKind(MsgMinMax)[1].frameVisible) << "announced while still minimized";
    EXPECT_TRUE(isVisible(w, 0));

    // No frame of the program has a maximize button: a window manager's maximize is refused.
    const WindowRect before = windowRect(w, 0);
    qtWindowManagerSetState(w, FrameState::Maximized);
    qtProcessEvents(50);
    EXPECT_TRUE(sameRect(windowRect(w, 0), before));
    EXPECT_TRUE(ofKind(MsgAdjustWindow).empty());
    EXPECT_EQ(ofKind(MsgMinMax).size(), 2u);
  });
}

TEST_F(QtBackend, TitleBarCloseAsksTheProcedureFirst) {
  bool keepOpen = true;
  react([&](Window, const Message& m) { return m.kind == MsgClose && keepOpen ? 1 : 0; });
  EXPECT_EQ(run([&](Window w) {
              qtWindowManagerClose(w);
              EXPECT_EQ(ofKind(MsgClose).size(), 1u);
              EXPECT_TRUE(isVisible(w, 0)) << "the procedure keeps it";
              keepOpen = false;
              qtWindowManagerClose(w);
              EXPECT_FALSE(isVisible(w, 0));
              EXPECT_EQ(driverFindWindow(kMainDialog), kNoWindow);
            }),
            0);
  EXPECT_EQ(ofKind(MsgClose).size(), 2u);
  EXPECT_EQ(ofKind(MsgDestroy).size(), 1u);
}

TEST_F(QtBackend, TimerTicksByItselfUntilStopped) {
  run([](Window w) {
    startTimer(w, 7, 10);
    qtProcessEvents(200);
    const std::size_t ticks = ofKind(MsgTimer).size();
    EXPECT_GE(ticks, 2u);
    EXPECT_EQ(ofKind(MsgTimer)[0].id, 7);
    stopTimer(w, 7);
    qtProcessEvents(50);
    EXPECT_EQ(ofKind(MsgTimer).size(), ticks);
  });
}
