// The programmer's window's procedure: while it is open the calculator computes in integers of the
// chosen width and sign at precision 0; its buttons go to the main window, which types or wraps.
#include "window/programmers_window.h"

#include "engine/engine_state.h"
#include "present/output_formats.h"
#include "resources/programmers_ids.h"
#include "window/button_help.h"
#include "window/help.h"
#include "window/main_window_state.h"
#include "window/editing.h"
#include "window/recalculation.h"
#include "window/tool_window.h"

namespace {

struct FormatChoice {
  int id;
  int width;    // 0: the sign buttons, which keep the width
  bool isSigned;
};
constexpr FormatChoice kFormatChoices[] = {
    {PrgWidth4, 4, false}, {PrgWidth2, 2, false}, {PrgWidth1, 1, false},
    {PrgSigned, 0, true},  {PrgUnsigned, 0, false},
};

void choose(const FormatChoice& choice) {
  if (choice.width != 0)
    engine.intFormat.width = choice.width;
  else
    engine.intFormat.isSigned = choice.isSigned;
  recalculate();
  // after a click the keys typed next belong to the formula; the arrows keep moving in the group
  if (!choiceFromKeyboard()) returnFocus();
}

// Every opening starts at 4 bytes and precision 0; the sign is as it was left.
void startIntegerMode(Window window) {
  engine.intFormat.width = 4;
  setChecked(window, PrgWidth4, true);
  setChecked(window, engine.intFormat.isSigned ? PrgSigned : PrgUnsigned, true);
  mainState.savedPrecision = present.precision;
  sendUserMessage(mainState.mainWindow, UmSetPrecision, 0);
  recalculate();
}

void closeProgrammersWindow(Window window) {
  engine.intFormat.width = 0;  // floating-point mode again
  endToolWindow(kProgrammersTool, window);
  sendUserMessage(mainState.mainWindow, UmSetPrecision, mainState.savedPrecision);
  dismissDialog(window, 1);
}

}  // namespace

int programmersWindowProcedure(Window window, const Message& message) {
  switch (message.kind) {
    case MsgInitDialog:
      startToolWindow(kProgrammersTool, window);
      startIntegerMode(window);
      return 1;
    case MsgCommand:
      // in help mode the main window explains the button
      sendUserMessage(mainState.mainWindow, UmPrgButton, message.id);
      return 1;
    case MsgControl:
      if (mainState.helpMode) {
        explainControl(message.id);
        return 1;
      }
      if (message.code == NotifyClicked)
        for (const FormatChoice& choice : kFormatChoices)
          if (choice.id == message.id) choose(choice);
      return 1;
    case MsgUser:
      if (message.id == UmShowWarnings) setWindowText(window, PrgWarnings, mainState.warningsText);
      return 1;
    case MsgHelp:
      showHelpForControl(kProgrammersDialog, message.id);
      return 1;
    case MsgClose:
      closeProgrammersWindow(window);
      return 1;
    case MsgDestroy:
      if (forgetToolWindow(kProgrammersTool, window)) engine.intFormat.width = 0;
      return 1;
    default:
      return 0;
  }
}
