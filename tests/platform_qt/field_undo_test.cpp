// The line edit's own undo keeps every character of every change until a new text is set; the
// field's undo is the window-system layer's bounded one, and the line edit's own is emptied after
// a change of many characters: by a paste at once, by the line edit's own editing soon after.
#include <string>

#include "qt_fixture.h"

TEST_F(QtBackend, ALongChangeLeavesNothingInTheLineEditsOwnUndo) {
  run([](Window w) {
    ASSERT_TRUE(qtWaitUntilActive(w, 5000));
    setTextLimit(w, FormulaField, 7500);
    driverType(w, FormulaField, "12");
    EXPECT_TRUE(qtLineEditKeepsUndo(w, FormulaField)) << "a few characters stay in it";

    const std::string pasted(6000, '7');
    copyToClipboard(pasted);
    driverPressChord("Ctrl+A");
    driverPaste(w, FormulaField);
    EXPECT_FALSE(qtLineEditKeepsUndo(w, FormulaField));
    qtUserPress(w, UserKey::Undo);
    EXPECT_EQ(windowText(w, FormulaField), "12") << "the field's own undo takes the paste back";
    qtUserPress(w, UserKey::Redo);
    ASSERT_EQ(windowText(w, FormulaField), pasted);
    driverPressChord("Ctrl+A");
    driverPaste(w, FormulaField);  // the same text again, which the line edit notes all the same
    EXPECT_FALSE(qtLineEditKeepsUndo(w, FormulaField));

    driverPressChord("Ctrl+A");
    driverKey(w, FormulaField, Key::Delete);  // the line edit removes the 6,000 characters itself
    ASSERT_EQ(windowText(w, FormulaField), "");
    qtProcessEvents(50);
    EXPECT_FALSE(qtLineEditKeepsUndo(w, FormulaField));
    qtUserPress(w, UserKey::Undo);
    EXPECT_EQ(windowText(w, FormulaField), pasted);
  });
}
