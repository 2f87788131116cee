// The line edit's own undo keeps every character of every change until a new text is set; the
// field's undo is the window-system layer's bounded one, and the line edit's own is emptied after
// a change of many characters: by a paste at once, by the line edit's own editing soon after.
#include <string>

#include "qt_fixture.h"

namespace {
constexpr int kFormula = 102;
}  // namespace

TEST_F(QtBackend, ALongChangeLeavesNothingInTheLineEditsOwnUndo) {
  run([](Window w) {
    ASSERT_TRUE(qtWaitUntilActive(w, 5000));
    setTextLimit(w, kFormula, 7500);
    driverType(w, kFormula, "12");
    EXPECT_TRUE(qtLineEditKeepsUndo(w, kFormula)) << "a few characters stay in it";

    const std::string pasted(6000, '7');
    copyToClipboard(pasted);
    driverPressChord("Ctrl+A");
    driverPaste(w, kFormula);
    EXPECT_FALSE(qtLineEditKeepsUndo(w, kFormula));
    qtUserPress(w, UserKey::Undo);
    EXPECT_EQ(windowText(w, kFormula), "12") << "the field's own undo takes the paste back";
    qtUserPress(w, UserKey::Redo);
    ASSERT_EQ(windowText(w, kFormula), pasted);
    driverPressChord("Ctrl+A");
    driverPaste(w, kFormula);  // the same text again, which the line edit notes all the same
    EXPECT_FALSE(qtLineEditKeepsUndo(w, kFormula));

    driverPressChord("Ctrl+A");
    driverKey(w, kFormula, Key::Delete);  // the line edit removes the 6,000 characters itself
    ASSERT_EQ(windowText(w, kFormula), "");
    qtProcessEvents(50);
    EXPECT_FALSE(qtLineEditKeepsUndo(w, kFormula));
    qtUserPress(w, UserKey::Undo);
    EXPECT_EQ(windowText(w, kFormula), pasted);
  });
}
