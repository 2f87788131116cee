// The scientific-functions window's procedure: its buttons go to the main window, which wraps or
// types; its check box is the angle mode.
#include "window/scientific_window.h"

#include "engine/engine_state.h"
#include "resources/scientific_ids.h"
#include "window/history.h"
#include "window/button_help.h"
#include "window/help.h"
#include "window/main_window_state.h"
#include "window/editing.h"
#include "window/recalculation.h"
#include "window/tool_window.h"

int scientificWindowProcedure(Window window, const Message& message) {
  switch (message.kind) {
    case MsgInitDialog:
      startToolWindow(kScientificTool, window);
      setChecked(window, SciDegree, engine.angleMode == Degrees);
      return 1;
    case MsgCommand:
      // in help mode the main window explains the button
      sendUserMessage(mainState.mainWindow, UmSciButton, message.id);
      return 1;
    case MsgControl:
      if (message.code != NotifyClicked) return 1;
      if (mainState.helpMode) {  // the box's own tick changes, the angle mode does not
        explainControl(message.id);
      } else if (message.id == SciDegree) {
        engine.angleMode = isChecked(window, SciDegree) ? Degrees : Radians;
        recalculate();
        returnFocus();  // the keys typed next belong to the formula, not to the check box
      }
      return 1;
    case MsgHelp:
      showHelpForControl(kScientificDialog, message.id);
      return 1;
    case MsgClose:
      // its close keeps the formula in the history
      if (!mainState.formulaFieldText.empty()) addHistoryEntry(mainState.formulaFieldText);
      return toolWindowEnds(kScientificTool, window, message);
    default:
      return toolWindowEnds(kScientificTool, window, message);
  }
}
