// Contract: modal and modeless dialogs, how they end, and the messages their procedures get.
#include "tests/platform/contract_fixture.h"

using Kinds = std::vector<MessageKind>;

// The script neither closes nor dismisses the window, yet runMainWindow returns: once the script
// is done the dialog gets a MsgClose as from a user, and since nothing dismissed it the result is
// 0.
TEST_F(PlatformContract, ModalDialogIsInitialisedShownScriptedOnceThenClosedAsByTheUser) {
  int runs = 0;
  bool shownInScript = false;
  EXPECT_EQ(runMainWindow([&](Window w) {
              ++runs;
              shownInScript = isVisible(w, 0);
            }),
            0);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(shownInScript);
  ASSERT_FALSE(received().empty());
  EXPECT_EQ(received().front().kind, MsgInitDialog);
  EXPECT_FALSE(received().front().frameVisible) << "initialised before it is shown";
  EXPECT_EQ(kindsBesideNotifications(), (Kinds{MsgInitDialog, MsgClose, MsgDestroy}));
  // A finished dialog can no longer be found by its template, which lets the second run below
  // start with no window open.
  EXPECT_EQ(driverFindWindow(kContractDialog), kNoWindow);

  // The script was used up: without one the dialog closes at once, in the same way.
  forgetReceived();
  EXPECT_EQ(runDialog(kContractDialog, recordingProcedure), 0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(kindsBesideNotifications(), (Kinds{MsgInitDialog, MsgClose, MsgDestroy}));
}

// One way to end the main window. The members are plain function pointers, so the lambdas in the
// table cannot capture anything.
struct EndCase {
  const char* name;
  // Installed with react(). A nonzero answer means the message was handled; 0 leaves it to the
  // default treatment.
  int (*reaction)(Window, const Message&);
  void (*steps)(Window);
  int result;
  int closes;  // MsgClose messages the procedure gets
};

const EndCase kEnds[] = {
    {"a button dismisses its dialog",
     [](Window w, const Message& m) {
       if (m.kind != MsgCommand || m.id != ctl::kPlus) return 0;
       // Dismissing from a command goes straight to the destruction without a MsgClose, hence 0
       // closes for this case.
       dismissDialog(w, 7);
       return 1;
     },
     [](Window w) { driverClick(w, ctl::kPlus); }, 7, 0},
    {"the procedure answers the close",
     [](Window w, const Message& m) {
       if (m.kind != MsgClose) return 0;
       // The answer 1 keeps the default close away, so the 3 given here is what the dialog
       // returns.
       dismissDialog(w, 3);
       return 1;
     },
     [](Window w) { driverClose(w); }, 3, 1},
    {"the default close, then the destruction sets the result",
     [](Window w, const Message& m) {
       // The close itself is left to the default, which alone would give 0. A dismissal during
       // MsgDestroy still replaces that result with 1.
       if (m.kind == MsgDestroy) dismissDialog(w, 1);
       return 0;
     },
     [](Window w) { driverClose(w); }, 1, 1},
    {"the cancel command not handled closes the dialog",
     [](Window, const Message&) { return 0; }, [](Window w) { driverPressEscape(w); }, 0, 0},
};

TEST_F(PlatformContract, DialogEndsWithTheResultItWasDismissedWith) {
  for (const EndCase& c : kEnds) {
    SCOPED_TRACE(c.name);
    // The cases share one test body, so windows and recorded messages of the previous case must go
    // before the counts below mean anything.
    driverReset();
    forgetReceived();
    react(c.reaction);
    void (*steps)(Window) = c.steps;
    // Starts as true so that a script that never ran fails the check below.
    bool openAfterSteps = true;
    EXPECT_EQ(runMainWindow([&](Window w) {
                steps(w);
                openAfterSteps = isVisible(w, 0);
              }),
              c.result);
    // The window is hidden as soon as the steps return, while runMainWindow is still running.
    EXPECT_FALSE(openAfterSteps);
    EXPECT_EQ(static_cast<int>(ofKind(MsgClose).size()), c.closes);
    ASSERT_FALSE(received().empty());
    // The destruction is the last message and comes once, also in the case that calls
    // dismissDialog from within it.
    EXPECT_EQ(received().back().kind, MsgDestroy);
    EXPECT_EQ(ofKind(MsgDestroy).size(), 1u);
  }
}

TEST_F(PlatformContract, EscapeIsTheCancelCommandAndAProcedureThatHandlesItStaysOpen) {
  // Commands count as handled but MsgClose does not, so Escape leaves the dialog open and the
  // close after the script still ends it.
  react([](Window, const Message& m) { return m.kind == MsgCommand ? 1 : 0; });
  runMainWindow([](Window w) {
    driverPressEscape(w);
    EXPECT_TRUE(isVisible(w, 0));
    EXPECT_EQ(driverFindWindow(kContractDialog), w);
  });
  ASSERT_EQ(ofKind(MsgCommand).size(), 1u);
  EXPECT_EQ(ofKind(MsgCommand)[0].id, 2);
}

TEST_F(PlatformContract, ControlsCanStillBeReadWhileTheWindowIsDestroyed) {
  std::string formula;
  bool checked = false;
  // The values are read only in MsgDestroy and kept outside the window. Their initial values
  // differ from the expected ones, so the checks fail if the controls were already gone by then.
  react([&](Window w, const Message& m) {
    if (m.kind == MsgDestroy) {
      formula = windowText(w, ctl::kFormula);
      checked = isChecked(w, ctl::kAutoclip);
    }
    return 0;
  });
  runMainWindow([](Window w) {
    driverType(w, ctl::kFormula, "2*3");
    driverClick(w, ctl::kAutoclip);
  });
  EXPECT_EQ(formula, "2*3");
  EXPECT_TRUE(checked);
}

TEST_F(PlatformContract, ModalDialogOpenedByAProcedureRunsItsOwnScript) {
  Window outer = kNoWindow, inner = kNoWindow;
  // Differs from the 5 expected later, so a nested dialog that never ran cannot pass.
  int innerResult = -1;
  react([&](Window w, const Message& m) {
    // Both windows have the same template and procedure. Only the handle tells them apart, and
    // without this test a plus command in the inner dialog would open yet another one.
    if (w == outer && m.kind == MsgCommand && m.id == ctl::kPlus) {
      // Blocks until the inner dialog has ended, so the driverClick that caused it returns only
      // after the whole nested run.
      innerResult = runDialog(kContractDialog, recordingProcedure);
      return 1;
    }
    if (w == inner && m.kind == MsgDestroy) dismissDialog(w, 5);
    return 0;
  });
  runMainWindow([&](Window w) {
    outer = w;
    // Must be set before the click: the inner dialog opens and takes its script while driverClick
    // is still running.
    scriptNextDialog([&](Window nested) {
      inner = nested;
      EXPECT_NE(nested, outer);
      EXPECT_EQ(driverFindWindow(kContractDialog), nested) << "the newest window of the template";
      driverType(nested, ctl::kFormula, "9");
    });
    driverClick(w, ctl::kPlus);
    EXPECT_EQ(innerResult, 5);
    EXPECT_EQ(driverFindWindow(kContractDialog), outer);
    EXPECT_TRUE(isVisible(outer, 0));
    EXPECT_EQ(windowText(outer, ctl::kFormula), "");
  });
  int innerChanges = 0, innerDestroys = 0;
  for (const Received& r : received()) {
    if (r.window != inner) continue;
    // The comparison adds 1 or 0. Typing "9" is one character, so exactly one change is expected
    // from the inner window.
    innerChanges += r.kind == MsgControl && r.id == ctl::kFormula && r.code == NotifyChanged;
    innerDestroys += r.kind == MsgDestroy;
  }
  EXPECT_EQ(innerChanges, 1);
  EXPECT_EQ(innerDestroys, 1);
  EXPECT_EQ(countControl(ctl::kFormula, NotifyChanged), 1) << "nothing was typed into the outer window";
}

TEST_F(PlatformContract, ModelessDialogLivesUntilDismissedOrUntilItsOwnerEnds) {
  Window first = kNoWindow, second = kNoWindow;
  // Counts by window, because the main window and the modeless ones record into the same list.
  auto destroyed = [](Window w) {
    int n = 0;
    for (const Received& r : received()) n += r.window == w && r.kind == MsgDestroy;
    return n;
  };
  runMainWindow([&](Window main) {
    first = loadDialog(kContractDialog, recordingProcedure, main);
    ASSERT_NE(first, kNoWindow);
    EXPECT_NE(first, main);
    // The main window's own MsgInitDialog came earlier, so the newest one must belong to the
    // dialog just loaded, and it has arrived before loadDialog returns.
    EXPECT_EQ(ofKind(MsgInitDialog).back().window, first);
    EXPECT_TRUE(controlExists(first, ctl::kFormula));
    setWindowText(first, ctl::kFormula, "1");
    EXPECT_EQ(windowText(main, ctl::kFormula), "") << "each window has controls of its own";

    dismissDialog(first, 0);
    // Unlike a modal dialog, which waits for its loop, a modeless one is destroyed before
    // dismissDialog returns.
    EXPECT_EQ(destroyed(first), 1);
    EXPECT_FALSE(controlExists(first, ctl::kFormula));
    EXPECT_TRUE(controlExists(main, ctl::kFormula));
    // Left open on purpose: the checks after runMainWindow need a window that only its owner's end
    // can destroy.
    second = loadDialog(kContractDialog, recordingProcedure, main);
  });
  EXPECT_EQ(destroyed(second), 1) << "owned windows end with their owner";
  EXPECT_FALSE(controlExists(second, ctl::kFormula));
}

TEST_F(PlatformContract, UserMessageReachesTheProcedureAtOnceAndReturnsItsAnswer) {
  // The answer is computed from the parameter, 21 * 2 = 42, so the value returned must come from
  // the procedure and not from a default.
  react([](Window, const Message& m) { return m.kind == MsgUser ? static_cast<int>(m.param) * 2 : 0; });
  runMainWindow([](Window w) {
    EXPECT_EQ(sendUserMessage(w, 0x1003, 21), 42);
    ASSERT_EQ(ofKind(MsgUser).size(), 1u);
    EXPECT_EQ(ofKind(MsgUser)[0].id, 0x1003);
  });
}
