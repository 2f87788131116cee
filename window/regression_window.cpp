// The Regression window's procedure; the commands themselves are the solver's.
#include "window/regression_window.h"

#include <cstdint>

#include "present/output_formats.h"
#include "solver/regression.h"
#include "solver/solver.h"
#include "window/editing.h"
#include "window/main_window_state.h"
#include "window/tool_window.h"
#include "window/button_help.h"

namespace {

std::string readTarget(void* context) {
  return windowText(static_cast<Window>(reinterpret_cast<std::intptr_t>(context)), RegressionTargetField);
}

void setTarget(const std::string& text, void* context) {
  setWindowText(static_cast<Window>(reinterpret_cast<std::intptr_t>(context)), RegressionTargetField, text);
}

void showMessage(const std::string& text, void* context) {
  setWindowText(static_cast<Window>(reinterpret_cast<std::intptr_t>(context)), RegressionMessageBox, text);
}

// The main window handles the new text like a user edit: it recalculates with the solution.
void setUnknownField(int fieldId, const std::string& text, void*) {
  setWindowText(mainState.mainWindow, fieldId, text);
}

RegressionSeam seamOf(Window w) {
  RegressionSeam seam;
  seam.readTarget = readTarget;
  seam.setTarget = setTarget;
  seam.showMessage = showMessage;
  seam.setUnknownField = setUnknownField;
  seam.context = reinterpret_cast<void*>(static_cast<std::intptr_t>(w));
  return seam;
}

}  // namespace

int regressionWindowProcedure(Window window, const Message& message) {
  switch (message.kind) {
    case MsgInitDialog:
      startToolWindow(kRegressionTool, window);
      if (resultAsFormula()) setWindowText(window, RegressionTargetField, present.resultFormulaText);
      setFocus(window, RegressionTargetField);
      return 1;
    case MsgCommand:
      if (mainState.helpMode) {
        explainControl(message.id);
      } else {
        solver.formulaFieldText = mainState.formulaFieldText;
        runRegressionCommand(message.id, seamOf(window));
        // the solution is in the main window, and so is the typing; the target field takes the keys when
        // the user clicks into it
        returnFocus();
      }
      return 1;
    case MsgControl:
      if (mainState.helpMode && message.code == NotifyClicked) explainControl(message.id);
      return 1;
    default:
      return toolWindowEnds(kRegressionTool, window, message);
  }
}
