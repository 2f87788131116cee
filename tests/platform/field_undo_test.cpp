// Contract: an entry field's undo and redo. Ctrl+Z takes the user's changes back newest first,
// Ctrl+Y and Ctrl+Shift+Z make them again, a text the program sets ends the history, and a long
// session keeps only its newest changes within the bound.
#include <string>

#include "platform/core/edit_history.h"
#include "tests/platform/contract_fixture.h"

namespace {

// "d+d+...+d" of `length` characters.
std::string sumOf(char digit, std::size_t length) {
  std::string formula(1, digit);
  while (formula.size() + 2 <= length) formula += std::string("+") + digit;
  return formula;
}

// Presses Ctrl+Z until the field stays as it is: how many presses changed it.
int undoAll(Window w, int id) {
  int undone = 0;
  for (std::string before = windowText(w, id);; ++undone) {
    driverPressChord("Ctrl+Z");
    const std::string now = windowText(w, id);
    if (now == before || undone > 5000) return undone;
    before = now;
  }
}

struct Press {
  const char* chord;  // nullptr: type `typed`
  const char* typed;
  const char* text;   // the field's text afterwards
};

}  // namespace

TEST_F(PlatformContract, UndoTakesTheUsersChangesBackNewestFirstAndRedoMakesThemAgain) {
  const Press kPresses[] = {
      {"Ctrl+Z", nullptr, "12+345"},        // the Backspace
      {"Ctrl+Z", nullptr, "12"},            // the paste
      {"Ctrl+Z", nullptr, ""},              // the characters typed one after the other, at once
      {"Ctrl+Z", nullptr, ""},              // nothing left
      {"Ctrl+Y", nullptr, "12"},
      {"Ctrl+Shift+Z", nullptr, "12+345"},
      {nullptr, "6", "12+3456"},            // typed where the paste left the cursor
      {"Ctrl+Y", nullptr, "12+3456"},       // a new change: nothing more to redo
      {"Ctrl+Z", nullptr, "12+345"},
  };
  runMainWindow([&](Window w) {
    setTextLimit(w, ctl::kFormula, 100);
    driverType(w, ctl::kFormula, "12");
    copyToClipboard("+345");
    driverPaste(w, ctl::kFormula);
    driverKey(w, ctl::kFormula, Key::Backspace);
    ASSERT_EQ(windowText(w, ctl::kFormula), "12+34");
    for (const Press& press : kPresses) {
      SCOPED_TRACE(press.chord ? press.chord : press.typed);
      const std::string before = windowText(w, ctl::kFormula);
      const int notified = countControl(ctl::kFormula, NotifyChanged);
      if (press.chord)
        driverPressChord(press.chord);
      else
        driverType(w, ctl::kFormula, press.typed);
      EXPECT_EQ(windowText(w, ctl::kFormula), press.text);
      EXPECT_EQ(countControl(ctl::kFormula, NotifyChanged) - notified, before == press.text ? 0 : 1)
          << "a change is notified once, as any other";
    }
  });
}

// Undo puts the cursor back where the change was, behind characters that take more than one byte
// in the toolkit's text as well.
TEST_F(PlatformContract, UndoPutsTheCursorBackBehindCharactersOutsideAscii) {
  runMainWindow([&](Window w) {
    setTextLimit(w, ctl::kFormula, 100);
    driverType(w, ctl::kFormula, "\x84\x84\x84\x84" "1");
    driverKey(w, ctl::kFormula, Key::Left);
    driverType(w, ctl::kFormula, "2");
    ASSERT_EQ(windowText(w, ctl::kFormula), "\x84\x84\x84\x84" "21");
    driverPressChord("Ctrl+Z");
    ASSERT_EQ(windowText(w, ctl::kFormula), "\x84\x84\x84\x84" "1");
    driverType(w, ctl::kFormula, "3");
    EXPECT_EQ(windowText(w, ctl::kFormula), "\x84\x84\x84\x84" "31");
  });
}

// The selection a paste replaced is selected again, so the next key replaces it as it would have.
TEST_F(PlatformContract, UndoBringsBackTheSelectionAChangeReplaced) {
  runMainWindow([](Window w) {
    setTextLimit(w, ctl::kFormula, 100);
    driverType(w, ctl::kFormula, "12+3");
    driverPressChord("Ctrl+A");
    copyToClipboard("7");
    driverPaste(w, ctl::kFormula);
    ASSERT_EQ(windowText(w, ctl::kFormula), "7");
    driverPressChord("Ctrl+Z");
    EXPECT_EQ(windowText(w, ctl::kFormula), "12+3");
    driverType(w, ctl::kFormula, "9");
    EXPECT_EQ(windowText(w, ctl::kFormula), "9");
  });
}

TEST_F(PlatformContract, ATextTheProgramSetsEndsTheFieldsUndo) {
  runMainWindow([](Window w) {
    setTextLimit(w, ctl::kFormula, 100);
    driverType(w, ctl::kFormula, "12");
    setWindowText(w, ctl::kFormula, "5");
    driverType(w, ctl::kFormula, "67");  // before the 5: a set text shows from its start
    ASSERT_EQ(windowText(w, ctl::kFormula), "675");
    EXPECT_EQ(undoAll(w, ctl::kFormula), 1);
    EXPECT_EQ(windowText(w, ctl::kFormula), "5") << "the 12 typed before the program's text is gone";

    setWindowText(w, ctl::kFormula, "5");  // the same text again ends it too
    EXPECT_EQ(undoAll(w, ctl::kFormula), 0);

    driverType(w, ctl::kFormula, "34");
    setTextLimit(w, ctl::kFormula, 10);  // a limit the text fits keeps it
    driverPressChord("Ctrl+Z");
    EXPECT_EQ(windowText(w, ctl::kFormula), "5");
    driverPressChord("Ctrl+Y");
    setTextLimit(w, ctl::kFormula, 2);  // one that cuts the text is the program's change
    EXPECT_EQ(windowText(w, ctl::kFormula), "34");
    EXPECT_EQ(undoAll(w, ctl::kFormula), 0);
  });
}

// A thousand pastes of 6,000 characters over the whole field: the last few can be taken back,
// and no more than the history's bytes hold; many small changes, no more than its steps.
TEST_F(PlatformContract, ALongSessionKeepsOnlyItsNewestChangesForUndo) {
  runMainWindow([](Window w) {
    setTextLimit(w, ctl::kFormula, 7500);
    const std::string formulas[] = {sumOf('1', 6000), sumOf('2', 6000)};
    for (int i = 0; i < 1000; ++i) {
      copyToClipboard(formulas[i % 2]);
      driverPressChord("Ctrl+A");
      driverPaste(w, ctl::kFormula);
    }
    ASSERT_EQ(windowText(w, ctl::kFormula), formulas[1]);
    driverPressChord("Ctrl+Z");
    EXPECT_EQ(windowText(w, ctl::kFormula), formulas[0]) << "the last paste is taken back";
    driverPressChord("Ctrl+Z");
    EXPECT_EQ(windowText(w, ctl::kFormula), formulas[1]);
    // each paste replaced 6,000 characters by 6,000 others
    const int undone = 2 + undoAll(w, ctl::kFormula);
    EXPECT_LE(static_cast<std::size_t>(undone), platformcore::kEditHistoryBytes / 12000);
    EXPECT_EQ(windowText(w, ctl::kFormula), formulas[(undone + 1) % 2]);

    setWindowText(w, ctl::kFormula, "");
    for (std::size_t i = 0; i < 2 * platformcore::kEditHistorySteps; ++i) {
      driverType(w, ctl::kFormula, "1");
      driverKey(w, ctl::kFormula, Key::Left);  // the next character is a step of its own
    }
    EXPECT_EQ(static_cast<std::size_t>(undoAll(w, ctl::kFormula)), platformcore::kEditHistorySteps);
    EXPECT_EQ(windowText(w, ctl::kFormula), std::string(platformcore::kEditHistorySteps, '1'));
  });
}
