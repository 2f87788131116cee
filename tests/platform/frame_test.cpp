// Contract: the frame's size requests, minimize and restore, and the timer.
#include "tests/platform/contract_fixture.h"

TEST_F(PlatformContract, SizeRequestIsWhatTheProcedureMakesOfIt) {
  // Filled in by the script before its first request and captured by reference, so the reaction
  // compares with the size the window really had at start.
  WindowRect start;
  // As the main window does: never lower or higher, never narrower than at start.
  react([&](Window, const Message& m) {
    if (m.kind != MsgAdjustWindow) return 0;
    // The limits are applied by writing through the message's pointer; the answer stays 0 and the
    // changed rectangle is used all the same.
    m.rect->cy = start.cy;
    if (m.rect->cx < start.cx) m.rect->cx = start.cx;
    return 0;
  });
  runMainWindow([&](Window w) {
    start = windowRect(w, 0);
    WindowRect wider{start.x + 5, start.y, start.cx + 40, start.cy + 30};
    WindowRect got = driverRequestRect(w, wider);
    // The move by 5 and the extra width of 40 pass, while the 30 of extra height are taken back.
    EXPECT_EQ(got, (WindowRect{start.x + 5, start.y, start.cx + 40, start.cy}));
    EXPECT_EQ(windowRect(w, 0), got);
    ASSERT_EQ(ofKind(MsgAdjustWindow).size(), 1u);
    // The record holds the rectangle as it was requested, not as the reaction left it.
    EXPECT_EQ(ofKind(MsgAdjustWindow)[0].rect, wider);

    // A width 50 below the start is raised to the start width, and the position is the old one
    // again, so the result is exactly start.
    got = driverRequestRect(w, {start.x, start.y, start.cx - 50, start.cy});
    EXPECT_EQ(got, start);
    EXPECT_EQ(windowRect(w, 0), start);
  });
}

TEST_F(PlatformContract, MinimizeAndRestoreAreAnnouncedWhileTheFrameHasItsOldState) {
  runMainWindow([](Window w) {
    WindowRect before = windowRect(w, 0);
    driverMinimize(w);
    ASSERT_EQ(ofKind(MsgMinMax).size(), 1u);
    EXPECT_EQ(ofKind(MsgMinMax)[0].param, 1);
    EXPECT_TRUE(ofKind(MsgMinMax)[0].frameVisible) << "announced before the frame goes";
    EXPECT_FALSE(isVisible(w, 0));
    driverMinimize(w);
    EXPECT_EQ(ofKind(MsgMinMax).size(), 1u) << "minimized already";

    // Besides sending no message, the request must leave no trace: the restored frame below still
    // has the rectangle from before.
    driverRequestRect(w, {before.x, before.y, before.cx + 40, before.cy});
    EXPECT_TRUE(ofKind(MsgAdjustWindow).empty()) << "a minimized frame hears of no size request";

    driverRestore(w);
    ASSERT_EQ(ofKind(MsgMinMax).size(), 2u);
    EXPECT_EQ(ofKind(MsgMinMax)[1].param, 0);
    EXPECT_FALSE(ofKind(MsgMinMax)[1].frameVisible) << "announced while still minimized";
    EXPECT_TRUE(isVisible(w, 0));
    EXPECT_EQ(windowRect(w, 0), before);
    driverRestore(w);
    EXPECT_EQ(ofKind(MsgMinMax).size(), 2u) << "restored already";

    // The program's own call is announced like the user's, again with 1 for minimize.
    minimizeWindow(w);
    ASSERT_EQ(ofKind(MsgMinMax).size(), 3u);
    EXPECT_EQ(ofKind(MsgMinMax)[2].param, 1);
    EXPECT_FALSE(isVisible(w, 0));
  });
}

TEST_F(PlatformContract, TimerTicksOnlyWhileItRuns) {
  runMainWindow([](Window w) {
    startTimer(w, 1001, 800);
    EXPECT_EQ(driverTimerInterval(w, 1001), 800);
    driverTick(w, 1001);
    driverTick(w, 1001);
    // Timer 1002 was never started, so its tick is dropped and only the two ticks of 1001 are
    // counted.
    driverTick(w, 1002);
    ASSERT_EQ(ofKind(MsgTimer).size(), 2u);
    EXPECT_EQ(ofKind(MsgTimer)[0].id, 1001);

    stopTimer(w, 1001);
    // An interval of 0 means that the timer is not running.
    EXPECT_EQ(driverTimerInterval(w, 1001), 0);
    driverTick(w, 1001);
    EXPECT_EQ(ofKind(MsgTimer).size(), 2u);
  });
}
