/*
 * Drives the main window through simulated typing, clicks, clipboard changes and timer ticks, and
 * compares the texts and positions its controls show afterwards. Each test passes start arguments
 * and a lambda to run, and the lambda works on the window it is given. Typing recalculates at
 * once, but undo snapshots and the clipboard poll move on only when a test ticks the main timer,
 * so the number and place of the ticks are part of what is tested. Later steps build on the text
 * earlier ones left in the fields, so the order within a test matters.
 */
#include "engine/engine_state.h"
#include "present/output_formats.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "scenario.h"
#include "window/main_window_state.h"

namespace {
// The position in the table is the digit's value, so the button ids need not be consecutive.
constexpr MainControl kDigits[] = {Digit0Button, Digit1Button, Digit2Button, Digit3Button, Digit4Button,
                                   Digit5Button, Digit6Button, Digit7Button, Digit8Button, Digit9Button};
// Takes 0 to 9 only; the index is not checked.
MainControl digit(int d) { return kDigits[d]; }
}  // namespace

TEST_F(Scenario, TypingRecalculatesOnEveryCharacter) {
  run({}, [](Window w) {
    EXPECT_EQ(text(w, StatusLine).rfind(kNumoraTitle, 0), 0u);  // the banner until the first change
    driverType(w, FormulaField, "2");
    EXPECT_EQ(text(w, ResultField), "2.0000");
    EXPECT_EQ(text(w, StatusLine), "");
    driverType(w, FormulaField, "+");
    EXPECT_EQ(text(w, ResultField), "");
    // An unfinished formula is not reported as an error: the result empties and the status line
    // gets three blanks, while a complete formula leaves it with no text at all.
    EXPECT_EQ(text(w, StatusLine), "   ");
    driverType(w, FormulaField, "3*4");
    EXPECT_EQ(text(w, ResultField), "14.0000");
    // Takes away the 4, so "2+3*" is unfinished again and the 14.0000 must go. The next text
    // continues from there, which gives "2+3*5/0".
    driverKey(w, FormulaField, Key::Backspace);
    EXPECT_EQ(text(w, ResultField), "");
    driverType(w, FormulaField, "5/0");
    EXPECT_EQ(text(w, FormulaField), "2+3*5/0");
    EXPECT_EQ(text(w, StatusLine), "division by zero");
  });
}

// The keypad has no field of its own: a button types where the focus is, so the same digit button
// reaches the formula first and X after the click.
TEST_F(Scenario, KeypadTypesIntoTheFocusedField) {
  run({}, [](Window w) {
    for (int id : {digit(1), DecimalButton, digit(5), TimesButton, OpenBracketButton, digit(2), PlusButton, digit(2),
                   CloseBracketButton})
      driverClick(w, id);
    EXPECT_EQ(text(w, FormulaField), "1.5*(2+2)");
    EXPECT_EQ(text(w, ResultField), "6.0000");
    driverClick(w, XField);  // a click into the X field gives it the focus
    driverClick(w, digit(7));
    EXPECT_EQ(text(w, XField), "7");
    EXPECT_EQ(text(w, FormulaField), "1.5*(2+2)");
    driverClick(w, FormulaField);
    // Puts the cursor before the first character, so the next two buttons insert in front:
    // 7*1.5*(2+2) is 42.
    driverClick(w, HomeButton);
    driverClick(w, XButton);
    driverClick(w, TimesButton);
    EXPECT_EQ(text(w, FormulaField), "X*1.5*(2+2)");
    EXPECT_EQ(text(w, ResultField), "42.0000");
  });
}

// A second operator in a row closes off what stands before it. "2+3*" becomes "(2+3)*", so the 4
// gives 20 where plain precedence would give 14.
TEST_F(Scenario, OperatorPressedTwiceBracketsTheFormula) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2+3*");
    driverClick(w, TimesButton);
    EXPECT_EQ(text(w, FormulaField), "(2+3)*");
    driverClick(w, digit(4));
    EXPECT_EQ(text(w, ResultField), "20.0000");
    driverKey(w, FormulaField, Key::End);
    // The first press only appends "/"; the second finds an operator at the end and brackets
    // everything before it, including the brackets already there.
    driverClick(w, DivideButton);
    driverClick(w, DivideButton);
    EXPECT_EQ(text(w, FormulaField), "((2+3)*4)/");
  });
}

// The button works as a toggle on a complete formula: 2+3 becomes 1/(2+3), which is 0.2, and a
// second press takes the wrapping off again.
TEST_F(Scenario, ReciprocalWrapsAndUnwraps) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2+3");
    driverClick(w, ReciprocalButton);
    EXPECT_EQ(text(w, FormulaField), "1/(2+3)");
    EXPECT_EQ(text(w, ResultField), "0.2000");
    driverClick(w, ReciprocalButton);
    EXPECT_EQ(text(w, FormulaField), "2+3");
    // With an operator at the end there is no complete formula to wrap, so the button starts a
    // reciprocal as the next operand and leaves its bracket open.
    driverType(w, FormulaField, "*");
    driverClick(w, ReciprocalButton);
    EXPECT_EQ(text(w, FormulaField), "2+3*1/(");
  });
}

TEST_F(Scenario, GermanDecimalButtonTypesAComma) {
  run({"deutsch"}, [](Window w) {
    driverClick(w, digit(1));
    driverClick(w, DecimalButton);
    driverClick(w, digit(5));
    EXPECT_EQ(text(w, FormulaField), "1,5");
    // The comma belongs to the input; the result still shows a dot in this output format.
    EXPECT_EQ(text(w, ResultField), "1.5000");
    driverType(w, FormulaField, "/0");
    EXPECT_EQ(text(w, StatusLine), "Division durch Null");
  });
}

TEST_F(Scenario, CommentButtonLeavesTheCursorInside) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2+3");
    driverClick(w, CommentBracketsButton);
    // Lands between the brackets because the button left the cursor there. The result stays
    // 5.0000, as a comment does not count in the calculation.
    driverType(w, FormulaField, "sum");
    EXPECT_EQ(text(w, FormulaField), "2+3[sum]");
    EXPECT_EQ(text(w, ResultField), "5.0000");
  });
}

TEST_F(Scenario, OutputFormatAndPrecision) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2.75");
    driverChooseListEntry(w, OutputFormatList, FractionMixed);
    EXPECT_EQ(text(w, ResultField), " 2 3/4");
    driverChooseListEntry(w, OutputFormatList, NormalDot);
    driverSetSpin(w, PrecisionSpin, 1);
    // 2.75 lies exactly between 2.7 and 2.8. Rounding half up and rounding half to even both give
    // 2.8, so this line does not tell them apart.
    EXPECT_EQ(text(w, ResultField), "2.8");
  });
}

TEST_F(Scenario, ResultIntoVariablesAndIntoTheFormula) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "6*7");
    driverClick(w, ResultToXButton);  // X←
    // The text is taken over as the result field shows it, with its four decimals, not as a bare
    // 42.
    EXPECT_EQ(text(w, XField), "42.0000");
    driverClick(w, ResultAsFormulaButton);  // ↓
    EXPECT_EQ(text(w, FormulaField), "42.0000");
    driverType(w, FormulaField, "/");
    driverClick(w, ResultToYButton);  // Y← does nothing while there is an error
    EXPECT_EQ(text(w, YField), "");
  });
}

TEST_F(Scenario, UndoBringsBackAFormulaThatStoodForThreeTicks) {
  run({}, [](Window w) {
    driverClick(w, UndoButton);
    EXPECT_EQ(text(w, FormulaField), "");  // nothing to undo before the first snapshot
    driverType(w, FormulaField, "2+3");
    // Three ticks without a change turn "2+3" into an undo entry; "*4" gets none, so the first
    // undo goes straight back to "2+3".
    for (int i = 0; i < 3; ++i) driverTick(w, kMainTimer);
    driverType(w, FormulaField, "*4");
    EXPECT_EQ(text(w, ResultField), "14.0000");
    driverClick(w, UndoButton);
    EXPECT_EQ(text(w, FormulaField), "2+3");
    EXPECT_EQ(text(w, ResultField), "5.0000");
    driverClick(w, UndoButton);  // the stack is empty: the formula field is emptied
    EXPECT_EQ(text(w, FormulaField), "");
  });
}

// 300 formulas of 5,000 characters (1.5 MB), each standing for three ticks: "undo" goes back
// through the newest of them, newest first, and holds no more of them than its bound.
TEST_F(Scenario, UndoKeepsTheNewestFormulasOfALongSessionWithinItsBound) {
  constexpr int kFormulas = 300;
  constexpr std::size_t kLength = 5000;  // the clipboard button takes up to 5,998
  // The leading number makes each text different, so a wrong entry is noticed. Adding two
  // characters at a time ends at 5,000 or 5,001: "10" reaches 5,000, "0" reaches 5,001.
  auto formula = [](int i) {
    std::string text = std::to_string(i);
    while (text.size() < kLength) text += "+1";
    return text;
  };
  run({}, [&](Window w) {
    for (int i = 0; i < kFormulas; ++i) {
      copyToClipboard(formula(i));
      driverClick(w, 170);  // Z→
      // Fewer ticks would leave the formula without an undo entry, and the count below would be
      // wrong.
      for (int t = 0; t < 3; ++t) driverTick(w, kMainTimer);
    }
    // Replaces the last long formula without any ticks, so "1" gets no entry and the first undo
    // must bring back number 299.
    copyToClipboard("1");
    driverClick(w, 170);
    int undone = 0;
    for (; undone < kFormulas; ++undone) {
      driverClick(w, 163);
      // An empty field means the entries are used up. If nothing had been dropped, the loop would
      // end at 300 and the check below would fail.
      if (text(w, FormulaField).empty()) break;
      // Compares inside ASSERT_TRUE, so that a failure does not print two texts of 5,000
      // characters.
      ASSERT_TRUE(text(w, FormulaField) == formula(kFormulas - 1 - undone)) << "undo " << undone;
    }
    EXPECT_LT(undone, kFormulas) << "the oldest formulas are gone";
    EXPECT_LE(undone * kLength, kUndoStackBytes);
    // The lower limit catches a stack that keeps to its bound by throwing away far more than it
    // has to.
    EXPECT_GE(undone * kLength, kUndoStackBytes / 2);
  });
}

// "1" stands for one tick, "12" for two and "123" for none. The ticks must not add up across
// changes: three have passed in all, yet no formula stood for three. Undo without any entry then
// leaves the formula alone.
TEST_F(Scenario, QuickChangesLeaveNoUndoEntry) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "1");
    driverTick(w, kMainTimer);
    driverType(w, FormulaField, "2");
    driverTick(w, kMainTimer);
    driverTick(w, kMainTimer);
    driverType(w, FormulaField, "3");
    driverClick(w, UndoButton);
    EXPECT_EQ(text(w, FormulaField), "123");
  });
}

TEST_F(Scenario, AutoclipPutsEveryResultOnTheClipboard) {
  run({"autoclip", "input:2+3"}, [](Window w) {
    EXPECT_TRUE(isChecked(w, AutoclipBox));
    EXPECT_EQ(text(w, ResultField), "5.0000");
    std::string clip;
    ASSERT_TRUE(readClipboard(clip));
    EXPECT_EQ(clip, "5.0000");
    driverClick(w, AutoclipBox);
    // The result changes, but with the box unticked the clipboard must keep the earlier 5.0000.
    driverType(w, FormulaField, "*2");
    ASSERT_TRUE(readClipboard(clip));
    EXPECT_EQ(clip, "5.0000");
  });
}

TEST_F(Scenario, ClipboardButtons) {
  run({}, [](Window w) {
    // The line break between the numbers becomes a plus sign; the one at the end adds nothing.
    copyToClipboard("100\r\n250\r\n");
    driverClick(w, ClipboardToFormulaButton);  // Z→
    EXPECT_EQ(text(w, FormulaField), "100+250");
    EXPECT_EQ(text(w, ResultField), "350.0000");
    driverClick(w, ToClipboardButton);  // →Z
    std::string clip;
    ASSERT_TRUE(readClipboard(clip));
    EXPECT_EQ(clip, "350.0000");
    driverClick(w, FormulaToClipboardButton);  // Z←
    ASSERT_TRUE(readClipboard(clip));
    EXPECT_EQ(clip, "100+250");
    driverType(w, XField, "4");
    driverClick(w, FormulaField);
    driverKey(w, FormulaField, Key::End);
    // Seven is the length of "100+250", so the field is empty before the next formula is typed.
    for (int i = 0; i < 7; ++i) driverKey(w, FormulaField, Key::Backspace);
    driverType(w, FormulaField, "X*2");
    driverClick(w, EquationToClipboardButton);  // =→Z
    ASSERT_TRUE(readClipboard(clip));
    // The result appears as shown, with its decimals, and X as it was typed. The variable the
    // formula uses follows on a line of its own.
    EXPECT_EQ(clip, "X*2 = 8.0000\r\nX = 4");
    copyToClipboard("12\r\n  30\r\n-4");
    driverClick(w, ClipboardToFormulaButton);
    // The blanks before 30 are dropped, and -4 brings its own sign, so no plus is put before it.
    EXPECT_EQ(text(w, FormulaField), "12+30-4");
  });
}

TEST_F(Scenario, ZFollowsTheClipboardWhileAFormulaUsesIt) {
  run({}, [](Window w) {
    copyToClipboard("7");
    driverType(w, FormulaField, "Z*2");
    driverTick(w, kMainTimer);  // the poll brings the clipboard into Z
    EXPECT_EQ(text(w, ZField), "7");
    EXPECT_EQ(text(w, ResultField), "14.0000");
    copyToClipboard("a=1");  // made by =→Z: not taken
    driverTick(w, kMainTimer);
    EXPECT_EQ(text(w, ZField), "7");
    copyToClipboard("10");
    driverTick(w, kMainTimer);
    EXPECT_EQ(text(w, ResultField), "20.0000");
    driverKey(w, FormulaField, Key::End);
    // Deletes the three characters of "Z*2".
    for (int i = 0; i < 3; ++i) driverKey(w, FormulaField, Key::Backspace);
    driverType(w, FormulaField, "5");
    EXPECT_EQ(text(w, ZField), "");  // a formula without Z empties it
  });
}

// The poll fetches the clipboard once per change, not on every tick: a large clipboard would
// otherwise be fetched whole every 800 ms for as long as the formula uses Z.
TEST_F(Scenario, ZFetchesTheClipboardOncePerChange) {
  run({}, [](Window w) {
    copyToClipboard("7");
    driverType(w, FormulaField, "Z+1");
    // Read after typing and before the first tick, so the first fetch by the poll falls into the
    // counted range. The count is not reset later, hence 2 after the second change.
    const int before = driverClipboardReads();
    for (int i = 0; i < 40; ++i) driverTick(w, kMainTimer);
    EXPECT_EQ(driverClipboardReads() - before, 1);
    EXPECT_EQ(text(w, ZField), "7");
    copyToClipboard("9");
    for (int i = 0; i < 40; ++i) driverTick(w, kMainTimer);
    EXPECT_EQ(driverClipboardReads() - before, 2);
    EXPECT_EQ(text(w, ZField), "9");
    EXPECT_EQ(text(w, ResultField), "10.0000");
  });
}

TEST_F(Scenario, ClipvarPushesEarlierClipboardTextsOn) {
  run({"clipvar"}, [](Window w) {
    driverType(w, FormulaField, "Z");
    for (const char* value : {"1", "2", "3"}) {
      copyToClipboard(value);
      // The tick has to follow each copy: the poll sees only the text that is there when it runs,
      // and a value replaced before then would never reach Z.
      driverTick(w, kMainTimer);
    }
    EXPECT_EQ(text(w, ZField), "3");
    EXPECT_EQ(text(w, YField), "2");
    EXPECT_EQ(text(w, XField), "1");
  });
}

TEST_F(Scenario, AllClearEmptiesEveryField) {
  run({}, [](Window w) {
    driverType(w, XField, "200");
    driverType(w, FormulaField, "[rate] X*1.05");
    EXPECT_EQ(text(w, ResultField), "210.0000");
    // Clearing must not lose the formula: the recall below needs both its text and the 200 that X
    // held.
    driverClick(w, AllClearButton);
    for (int id : {FormulaField, VField, WField, XField, YField, ZField}) EXPECT_EQ(text(w, id), "") << id;
    driverType(w, FormulaField, "[rate]");  // recalled by its comment, with its variable
    EXPECT_EQ(text(w, FormulaField), "[rate] X*1.05");
    EXPECT_EQ(text(w, XField), "200");
    EXPECT_EQ(text(w, ResultField), "210.0000");
  });
}

TEST_F(Scenario, EscapeDoesNotClose) {
  run({}, [](Window w) {
    driverPressEscape(w);
    EXPECT_EQ(driverFindWindow(kMainDialog), w);
  });
}

// The 40 extra units are split between two columns. Left fields grow by 20 in place; right ones
// move by 20 and grow by 20, so their right edge moves the full 40. The formula takes all 40,
// buttons at the right edge move by 40, and the keypad stays.
TEST_F(Scenario, ResizingKeepsTheHeightAndSharesTheWidth) {
  run({}, [](Window w) {
    const WindowRect frame = windowRect(w, 0);
    const WindowRect formula = windowRect(w, FormulaField), result = windowRect(w, ResultField);
    const WindowRect z = windowRect(w, ZField), x = windowRect(w, XField), v = windowRect(w, VField);
    const WindowRect f = windowRect(w, CommentsButton), zButton = windowRect(w, ZButton);
    const WindowRect keypad = windowRect(w, digit(7));
    WindowRect wider = frame;
    wider.cx += 40;
    wider.cy += 25;
    const WindowRect got = driverRequestRect(w, wider);
    EXPECT_EQ(got.cx, frame.cx + 40);
    EXPECT_EQ(got.cy, frame.cy);
    EXPECT_EQ(windowRect(w, FormulaField).cx, formula.cx + 40);
    EXPECT_EQ(windowRect(w, ResultField).cx, result.cx + 20);
    EXPECT_EQ(windowRect(w, ZField).cx, z.cx + 20);
    EXPECT_EQ(windowRect(w, ZField).x, z.x + 20);
    EXPECT_EQ(windowRect(w, XField).x, x.x + 20);
    EXPECT_EQ(windowRect(w, VField).cx, v.cx + 20);
    EXPECT_EQ(windowRect(w, VField).x, v.x);
    EXPECT_EQ(windowRect(w, CommentsButton).x, f.x + 40);
    EXPECT_EQ(windowRect(w, HistoryFormulasButton).x, f.x + 40);
    EXPECT_EQ(windowRect(w, ZButton).x, zButton.x + 20);
    EXPECT_EQ(windowRect(w, digit(7)).x, keypad.x);
    WindowRect narrower = frame;
    // Asks for less than the starting width. The window goes back to that width and no further,
    // and the formula field loses its extra 40 with it.
    narrower.cx -= 30;
    EXPECT_EQ(driverRequestRect(w, narrower).cx, frame.cx);
    EXPECT_EQ(windowRect(w, FormulaField).cx, formula.cx);
  });
}

TEST_F(Scenario, MinimizedWindowShowsAZResultInItsTitle) {
  run({}, [](Window w) {
    copyToClipboard("3");
    driverType(w, FormulaField, "Z+1");
    driverTick(w, kMainTimer);
    driverMinimize(w);
    // Id 0 stands for the window itself, so this reads the title.
    EXPECT_EQ(text(w, 0), "4.0000");
    copyToClipboard("9");
    // The poll goes on while the window is minimized, so the title follows the clipboard: 9+1 is
    // 10.
    driverTick(w, kMainTimer);
    EXPECT_EQ(text(w, 0), "10.0000");
    driverRestore(w);
    EXPECT_EQ(text(w, 0), kNumoraTitle);
  });
}

// Sends the messages directly, without opening a tool window. A function wraps the whole formula,
// while constants, operators and prefixes are added at the cursor, which stays at the end after a
// wrap.
TEST_F(Scenario, ToolWindowButtonsReachTheFormula) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2+3");
    sendUserMessage(w, UmSciButton, SciSin);  // sin wraps the whole formula
    EXPECT_EQ(text(w, FormulaField), "sin(2+3)");
    driverType(w, FormulaField, "*");
    sendUserMessage(w, UmSciButton, SciPi);  // Pi
    EXPECT_EQ(text(w, FormulaField), "sin(2+3)*Pi");
    sendUserMessage(w, UmPrgButton, PrgAnd);        // and, an operator
    sendUserMessage(w, UmPrgButton, PrgHexPrefix);  // #h
    EXPECT_EQ(text(w, FormulaField), "sin(2+3)*Pi&#h");
    sendUserMessage(w, UmSetPrecision, 2);
    EXPECT_EQ(spinValue(w, PrecisionSpin), 2);
    sendUserMessage(w, UmPrgButton, PrgNot);  // not
    // Wrapping works on the text alone: "#h" has no digits yet, and the formula is wrapped all the
    // same.
    EXPECT_EQ(text(w, FormulaField), "not(sin(2+3)*Pi&#h)");
  });
}

TEST_F(Scenario, PollingIgnoresItsOwnResultAndTooLongTexts) {
  run({"autoclip"}, [](Window w) {
    copyToClipboard("4");
    driverType(w, FormulaField, "Z*2");
    driverTick(w, kMainTimer);
    EXPECT_EQ(text(w, ResultField), "8.0000");
    std::string clip;
    ASSERT_TRUE(readClipboard(clip));
    EXPECT_EQ(clip, "8.0000");  // autoclip put the result there
    driverTick(w, kMainTimer);
    // Taking its own result back would make Z 8 and the result 16, and every further tick would
    // double it again.
    EXPECT_EQ(text(w, ZField), "4");  // and the poll did not take it back
    copyToClipboard(std::string(7000, '1'));
    driverTick(w, kMainTimer);
    EXPECT_EQ(text(w, ZField), "4");
  });
}
