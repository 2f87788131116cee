// Contract: entry fields. Texts set by the program notify like the user's typing, notifications
// nest, typing and keys edit at the cursor within the text limit, texts are code page 850.
#include <string>
#include <vector>

#include "tests/platform/contract_fixture.h"

TEST_F(PlatformContract, ProgramTextNotifiesWhenItDiffersAlsoInReadOnlyFields) {
  runMainWindow([](Window w) {
    // Drops the messages of the start, so the total of 3 checked at the end counts only what this
    // script causes.
    forgetReceived();
    setWindowText(w, ctl::kFormula, "2+3");
    // The same text a second time is not a change, so the count stays at 1.
    setWindowText(w, ctl::kFormula, "2+3");
    EXPECT_EQ(countControl(ctl::kFormula, NotifyChanged), 1);
    setWindowText(w, ctl::kFormula, "");
    EXPECT_EQ(countControl(ctl::kFormula, NotifyChanged), 2);
    EXPECT_EQ(windowText(w, ctl::kFormula), "");

    setWindowText(w, ctl::kResult, "5");
    EXPECT_EQ(countControl(ctl::kResult, NotifyChanged), 1);
    EXPECT_EQ(windowText(w, ctl::kResult), "5");

    setWindowText(w, 0, "Numora 4.10");
    EXPECT_EQ(windowText(w, 0), "Numora 4.10");
    // Two changes of the formula and one of the result make the 3; neither the repeated text nor
    // the title adds a message.
    EXPECT_EQ(received().size(), 3u) << "a title change notifies nothing";
  });
}

// The trace records the order of nested calls: if notifications were queued instead of delivered
// inside setWindowText, each "set" entry would come before its "result" entry.
TEST_F(PlatformContract, NotificationOfAFieldSetWhileNotifiedArrivesBeforeTheSetReturns) {
  std::vector<std::string> trace;
  react([&](Window w, const Message& m) {
    if (m.kind != MsgControl || m.code != NotifyChanged) return 0;
    if (m.id == ctl::kFormula) {
      trace.push_back("formula " + windowText(w, ctl::kFormula));
      // Calls this same reaction again for the result field before it returns. That inner call
      // sets nothing, so the nesting stops there.
      setWindowText(w, ctl::kResult, "=" + windowText(w, ctl::kFormula));
      trace.push_back("set " + windowText(w, ctl::kResult));
    } else if (m.id == ctl::kResult) {
      trace.push_back("result " + windowText(w, ctl::kResult));
    }
    return 1;
  });
  runMainWindow([](Window w) {
    // Typing notifies once per character, so "12" gives a round for "1" and another for "12"; the
    // program's "7" adds the third round of three entries.
    driverType(w, ctl::kFormula, "12");
    setWindowText(w, ctl::kFormula, "7");
  });
  const std::vector<std::string> expected = {
      "formula 1",  "result =1",  "set =1",  "formula 12", "result =12",
      "set =12",    "formula 7",  "result =7", "set =7",
  };
  EXPECT_EQ(trace, expected);
}

TEST_F(PlatformContract, ProcedureMayDestroyAndCreateWhileItIsNotified) {
  Window tool = kNoWindow;
  react([&](Window w, const Message& m) {
    if (m.kind != MsgControl) return 0;
    if (m.id == ctl::kX && m.code == NotifyChanged) {
      destroyControl(w, ctl::kX);  // the very field being notified
      // The new window uses the same procedure, so its first messages enter this reaction again
      // before loadDialog returns and tool is assigned.
      tool = loadDialog(kContractDialog, recordingProcedure, w);
    } else if (m.id == ctl::kAutoclip && m.code == NotifyClicked) {
      dismissDialog(tool, 0);
      destroyControl(w, ctl::kAutoclip);
    }
    return 1;
  });
  runMainWindow([&](Window w) {
    // The "1" triggers the notification that destroys the field. The "2" and "3" then find no
    // field, which is why a single change is counted at the end.
    driverType(w, ctl::kX, "123");
    EXPECT_FALSE(controlExists(w, ctl::kX));
    // Reading a control that no longer exists gives an empty text, not an error.
    EXPECT_EQ(windowText(w, ctl::kX), "");
    ASSERT_NE(tool, kNoWindow);
    EXPECT_TRUE(controlExists(tool, ctl::kX));
    driverClick(w, ctl::kAutoclip);
    EXPECT_FALSE(controlExists(tool, ctl::kX));
    EXPECT_FALSE(controlExists(w, ctl::kAutoclip));
  });
  EXPECT_EQ(countControl(ctl::kX, NotifyChanged), 1) << "a destroyed field takes no more keys";
}

// One field edited step by step; `notified` is the number of change notifications of the step.
struct EditStep {
  const char* typed;  // nullptr: press `key`
  // Ignored when typed is set; such rows carry Key::End only to fill the place.
  Key key;
  const char* text;
  int notified;
};

// Each row starts from the text and cursor the previous one left, so a row added or moved changes
// the rows after it. For example "12" and Left put the cursor at 1, "3" makes "132" with the
// cursor at 2, and after Home "4" makes "4132" with the cursor at 1, so Delete takes the 1.
const EditStep kEdits[] = {
    {"12", Key::End, "12", 2},
    {nullptr, Key::Left, "12", 0},
    {"3", Key::End, "132", 1},           // inserted before the 2
    {nullptr, Key::Home, "132", 0},
    {nullptr, Key::Backspace, "132", 0},  // nothing before the cursor
    {nullptr, Key::Left, "132", 0},       // the cursor stays at the start
    {"4", Key::End, "4132", 1},
    {nullptr, Key::Delete, "432", 1},     // after the cursor
    {nullptr, Key::Right, "432", 0},
    {"5", Key::End, "4352", 1},
    {nullptr, Key::End, "4352", 0},
    {nullptr, Key::Delete, "4352", 0},    // nothing after the cursor
    {nullptr, Key::Right, "4352", 0},     // the cursor stays at the end
    {nullptr, Key::Backspace, "435", 1},
    {"6", Key::End, "4356", 1},
};

TEST_F(PlatformContract, TypingAndKeysEditAtTheCursorByProgramAndByUser) {
  // The same steps run through typeCharacter and sendKey, then through the driver's typing and
  // keys, so both ways must give equal texts and equal numbers of notifications.
  for (bool byUser : {false, true}) {
    SCOPED_TRACE(byUser ? "driver" : "program");
    // The second pass needs a new, empty field and an empty record, because the table starts from
    // no text and before starts from 0.
    driverReset();
    forgetReceived();
    runMainWindow([byUser](Window w) {
      int before = 0;
      for (const EditStep& step : kEdits) {
        SCOPED_TRACE(step.text);
        if (step.typed && byUser) {
          driverType(w, ctl::kFormula, step.typed);
        } else if (step.typed) {
          // The program's call takes one character at a time, so "12" has to be fed in two calls
          // and notifies twice.
          for (const char* c = step.typed; *c; ++c) typeCharacter(w, ctl::kFormula, *c);
        } else if (byUser) {
          driverKey(w, ctl::kFormula, step.key);
        } else {
          sendKey(w, ctl::kFormula, step.key);
        }
        EXPECT_EQ(windowText(w, ctl::kFormula), step.text);
        int now = countControl(ctl::kFormula, NotifyChanged);
        // The count grows over the whole pass; only the difference to the previous step belongs to
        // this one.
        EXPECT_EQ(now - before, step.notified);
        before = now;
      }
    });
  }
}

// A number longer than its field is read from its first digit: a text the program sets shows from
// its start, so the next key goes before it.
TEST_F(PlatformContract, ProgramTextShowsFromItsStart) {
  runMainWindow([](Window w) {
    setWindowText(w, ctl::kFormula, "23");
    typeCharacter(w, ctl::kFormula, '1');
    EXPECT_EQ(windowText(w, ctl::kFormula), "123");
  });
}

TEST_F(PlatformContract, TextLimitCutsTheTextAndAFullFieldTakesNoMoreCharacters) {
  runMainWindow([](Window w) {
    // Of the 40 characters 32 remain, so a text set by the program is cut without any setTextLimit
    // call.
    setWindowText(w, ctl::kX, std::string(40, '1'));
    EXPECT_EQ(windowText(w, ctl::kX), std::string(32, '1')) << "the limit of a field nobody set one for";

    setTextLimit(w, ctl::kFormula, 5);
    setWindowText(w, ctl::kFormula, "1234567");
    EXPECT_EQ(windowText(w, ctl::kFormula), "12345");
    forgetReceived();
    // Tried by the program and then by the user: a full field refuses both, and a refused
    // character is no change.
    typeCharacter(w, ctl::kFormula, '8');
    driverType(w, ctl::kFormula, "9");
    EXPECT_EQ(windowText(w, ctl::kFormula), "12345");
    EXPECT_EQ(countControl(ctl::kFormula, NotifyChanged), 0);

    sendKey(w, ctl::kFormula, Key::Home);
    // Makes room for just one character: "12345" becomes "2345", the first 0 makes "02345", and
    // the second is refused because the field is full again.
    sendKey(w, ctl::kFormula, Key::Delete);
    typeCharacter(w, ctl::kFormula, '0');
    typeCharacter(w, ctl::kFormula, '0');
    EXPECT_EQ(windowText(w, ctl::kFormula), "02345");

    // A limit can be raised again after a lower one; otherwise the long text would still be cut to
    // 5.
    setTextLimit(w, ctl::kFormula, 7500);
    setWindowText(w, ctl::kFormula, std::string(7500, '7'));
    EXPECT_EQ(windowText(w, ctl::kFormula).size(), 7500u);
  });
}

TEST_F(PlatformContract, ReadOnlyFieldTakesNoKeysButTheProgramsText) {
  runMainWindow([](Window w) {
    setWindowText(w, ctl::kResult, "42");
    forgetReceived();
    typeCharacter(w, ctl::kResult, '1');
    sendKey(w, ctl::kResult, Key::Backspace);
    // Home before Delete puts the 4 after the cursor, so a Delete that worked would show in the
    // text. Backspace alone proves little, since a text just set has its cursor at the start.
    sendKey(w, ctl::kResult, Key::Home);
    sendKey(w, ctl::kResult, Key::Delete);
    EXPECT_EQ(windowText(w, ctl::kResult), "42");
    EXPECT_EQ(countControl(ctl::kResult, NotifyChanged), 0);
  });
}

TEST_F(PlatformContract, EntryFieldIsNotifiedWhenItGetsTheFocusButButtonsNeverTakeIt) {
  runMainWindow([](Window w) {
    // Gives the field the focus first, so that the identical call after forgetReceived has nothing
    // to change.
    setFocus(w, ctl::kFormula);
    forgetReceived();
    setFocus(w, ctl::kFormula);
    EXPECT_EQ(countControl(ctl::kFormula, NotifyFocus), 0) << "it had the focus already";
    setFocus(w, ctl::kX);
    EXPECT_EQ(countControl(ctl::kX, NotifyFocus), 1);
    EXPECT_EQ(focusedControl(w), ctl::kX);

    // The click sends its command, yet the focus stays in the entry field the user was working in.
    driverClick(w, ctl::kPlus);
    ASSERT_EQ(ofKind(MsgCommand).size(), 1u);
    EXPECT_EQ(ofKind(MsgCommand)[0].id, ctl::kPlus);
    EXPECT_EQ(focusedControl(w), ctl::kX);

    forgetReceived();
    // The driver moves the focus to the field before it types, as a user must, so one character
    // gives two messages: focus, then change.
    driverType(w, ctl::kFormula, "1");
    ASSERT_EQ(received().size(), 2u);
    EXPECT_EQ(received()[0].code, NotifyFocus) << "the focus comes before the key";
    EXPECT_EQ(received()[1].code, NotifyChanged);
    EXPECT_EQ(focusedControl(w), ctl::kFormula);

    // A click on an entry field does move the focus, unlike the click on the button above.
    driverClick(w, ctl::kX);
    EXPECT_EQ(countControl(ctl::kX, NotifyFocus), 1);
    EXPECT_EQ(focusedControl(w), ctl::kX);
  });
}

TEST_F(PlatformContract, TextsAreCodePage850) {
  runMainWindow([](Window w) {
    const std::string german = "\x84\x94\x81\xE1\x8E";  // a o u with dots, sharp s, A with dots
    setWindowText(w, ctl::kFormula, german);
    EXPECT_EQ(windowText(w, ctl::kFormula), german);
    // A set text leaves the cursor at its start; without End the new character would go before the
    // others.
    sendKey(w, ctl::kFormula, Key::End);
    typeCharacter(w, ctl::kFormula, '\x9A');
    EXPECT_EQ(windowText(w, ctl::kFormula), german + "\x9A");

    setWindowText(w, 0, "Numora \x99");
    EXPECT_EQ(windowText(w, 0), "Numora \x99");
    // The literal is split because a hex escape takes as many hex digits as follow: unsplit, the b
    // and e of "ber" would become part of the number.
    listInsertItem(w, ctl::kFormats, "\x81" "ber");
    EXPECT_EQ(listItemText(w, ctl::kFormats, 0), "\x81" "ber");
    // This text comes from the dialog template, not from a call here, so captions are read as code
    // page 850 too; 0xF6 is its division sign.
    EXPECT_EQ(windowText(w, ctl::kDivide), "\xF6") << "the caption of the division button";
  });
}
