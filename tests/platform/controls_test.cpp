// Contract: check boxes, lists, the spin button, visibility and rectangles of controls.
#include <string>

#include "tests/platform/contract_fixture.h"

// Drives controls both ways, through the program's calls and through the driver acting as the
// user, and compares the state read back with the notifications sent. In the first three tests a
// reaction reads the control while its notification is being handled and appends the value to
// seen, so the final comparison checks count, order and that the new state was already in place.
// The last two work without a reaction, on the recorded log and on values read back.
TEST_F(PlatformContract, CheckBoxNotifiesOnlyTheUsersClickWithItsNewState) {
  std::vector<bool> seen;
  react([&](Window w, const Message& m) {
    if (m.kind == MsgControl && m.id == ctl::kAutoclip && m.code == NotifyClicked)
      seen.push_back(isChecked(w, ctl::kAutoclip));
    return 1;
  });
  runMainWindow([](Window w) {
    // Must leave no entry in seen: the box goes to true here, and the two clicks alone account for
    // {false, true}.
    setChecked(w, ctl::kAutoclip, true);
    EXPECT_TRUE(isChecked(w, ctl::kAutoclip));
    driverClick(w, ctl::kAutoclip);
    EXPECT_FALSE(isChecked(w, ctl::kAutoclip));
    driverClick(w, ctl::kAutoclip);
    EXPECT_TRUE(isChecked(w, ctl::kAutoclip));
    EXPECT_FALSE(isChecked(w, ctl::kClipvar));
  });
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(PlatformContract, ListNotifiesAChoiceOfAnotherEntryButNotItsFilling) {
  std::vector<int> seen;
  react([&](Window w, const Message& m) {
    if (m.kind == MsgControl && m.id == ctl::kFormats && m.code == NotifySelected)
      seen.push_back(listSelection(w, ctl::kFormats));
    return 1;
  });
  runMainWindow([](Window w) {
    for (const char* name : {"normal (dot)", "fix", "sci"}) listInsertItem(w, ctl::kFormats, name);
    EXPECT_EQ(listItemCount(w, ctl::kFormats), 3);
    EXPECT_EQ(listItemText(w, ctl::kFormats, 1), "fix");
    EXPECT_EQ(listSelection(w, ctl::kFormats), -1);

    listSelectItem(w, ctl::kFormats, 2);
    // Entry 2 is selected already, so this adds nothing; the call before it gave the 2 in seen and
    // the user's choice below gives the 0.
    listSelectItem(w, ctl::kFormats, 2);
    driverChooseListEntry(w, ctl::kFormats, 0);
    EXPECT_EQ(listSelection(w, ctl::kFormats), 0);

    // Takes the selection from 0 back to -1 without a notification, as seen ends with the 0.
    listDeleteAll(w, ctl::kFormats);
    EXPECT_EQ(listItemCount(w, ctl::kFormats), 0);
    EXPECT_EQ(listSelection(w, ctl::kFormats), -1);
    listInsertItem(w, ctl::kFormats, "eng");
    EXPECT_EQ(listItemText(w, ctl::kFormats, 0), "eng");
  });
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
}

TEST_F(PlatformContract, SpinButtonKeepsItsValueWithinItsLimitsAndNotifiesEveryChange) {
  std::vector<int> seen;
  react([&](Window w, const Message& m) {
    if (m.kind == MsgControl && m.id == ctl::kPrecision && m.code == NotifySpinChanged)
      seen.push_back(spinValue(w, ctl::kPrecision));
    return 1;
  });
  runMainWindow([&](Window w) {
    setSpinLimits(w, ctl::kPrecision, 0, 16);
    setSpinValue(w, ctl::kPrecision, 3);
    // Whether setting the limits and the first value notifies is left open; counting starts from a
    // known 3.
    seen.clear();
    setSpinValue(w, ctl::kPrecision, 4);
    setSpinValue(w, ctl::kPrecision, 4);
    // Clamped to the upper limit, so the notification reports 16 and not 20; likewise -3 below
    // arrives as 0. The repeated 4 above sends nothing.
    setSpinValue(w, ctl::kPrecision, 20);
    EXPECT_EQ(spinValue(w, ctl::kPrecision), 16);
    setSpinValue(w, ctl::kPrecision, -3);
    EXPECT_EQ(spinValue(w, ctl::kPrecision), 0);
    driverSetSpin(w, ctl::kPrecision, 7);
    EXPECT_EQ(spinValue(w, ctl::kPrecision), 7);
  });
  EXPECT_EQ(seen, (std::vector<int>{4, 16, 0, 7}));
}

TEST_F(PlatformContract, UserReachesOnlyShownControlsThatExist) {
  runMainWindow([](Window w) {
    EXPECT_TRUE(isVisible(w, 0));
    EXPECT_TRUE(isVisible(w, ctl::kFormula));
    EXPECT_FALSE(isVisible(w, ctl::kHistory)) << "hidden at start";
    listInsertItem(w, ctl::kHistory, "1+1");
    listInsertItem(w, ctl::kHistory, "2*2");
    // The list has entries but is hidden, so the user's choice has no effect and the selection
    // stays at -1.
    driverChooseListEntry(w, ctl::kHistory, 1);
    EXPECT_EQ(listSelection(w, ctl::kHistory), -1);

    showControl(w, ctl::kHistory, true);
    EXPECT_TRUE(isVisible(w, ctl::kHistory));
    driverChooseListEntry(w, ctl::kHistory, 1);
    EXPECT_EQ(listSelection(w, ctl::kHistory), 1);
    // The log still covers the whole run, so a count of one also shows that the attempt on the
    // hidden list sent nothing.
    EXPECT_EQ(countControl(ctl::kHistory, NotifySelected), 1);

    showControl(w, ctl::kFormula, false);
    EXPECT_FALSE(isVisible(w, ctl::kFormula));
    driverType(w, ctl::kFormula, "5");
    EXPECT_EQ(windowText(w, ctl::kFormula), "");

    EXPECT_TRUE(controlExists(w, ctl::kPlus));
    destroyControl(w, ctl::kPlus);
    EXPECT_FALSE(controlExists(w, ctl::kPlus));
    // Clicking a destroyed control must be harmless and send no command.
    driverClick(w, ctl::kPlus);
    EXPECT_TRUE(ofKind(MsgCommand).empty());
    EXPECT_FALSE(controlExists(w, 999));
  });
}

// The program measures rectangles and sets them back changed: what it sets is what it reads, also
// for fields with a margin, whose rectangle includes the margin.
TEST_F(PlatformContract, RectangleSetIsTheRectangleRead) {
  runMainWindow([](Window w) {
    // The template makes the formula 161 units wide at height 68 and X 39 wide at height 15, so
    // these comparisons hold without knowing the scale of the units.
    EXPECT_GT(windowRect(w, ctl::kFormula).cx, windowRect(w, ctl::kX).cx);
    EXPECT_GT(windowRect(w, ctl::kFormula).y, windowRect(w, ctl::kX).y) << "y grows upward";
    // 0 is the window itself; the formula and the result have a margin, the plus button has none.
    for (int id : {0, ctl::kFormula, ctl::kResult, ctl::kPlus}) {
      SCOPED_TRACE(id);
      WindowRect r = windowRect(w, id);
      EXPECT_GT(r.cx, 0);
      EXPECT_GT(r.cy, 0);
      WindowRect moved{r.x + 20, r.y + 4, r.cx + 40, r.cy};
      setWindowRect(w, id, moved);
      EXPECT_EQ(windowRect(w, id), moved);
    }
  });
}
