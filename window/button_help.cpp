// Button help: "help", then any control shows that control's help panel instead of acting.
#include "window/button_help.h"

#include "engine/engine_state.h"
#include "resources/help_panels.h"
#include "window/editing.h"
#include "window/help.h"
#include "window/main_window_state.h"

namespace {

// The row of the control's panel, or nullptr: the control has no panel of its own.
const PanelControls* panelRowOf(int id) {
  for (const PanelControls& p : kButtonPanels)
    if (id >= p.first && id <= p.last) return &p;
  return nullptr;
}

// A click that asked for an explanation may have ticked "degree" or moved a radio button of the
// programmer's window without changing the setting: the controls show the setting in force again.
void showToolWindowSettings(int id) {
  if (id == SciDegree && mainState.scientificWindow != kNoWindow)
    setChecked(mainState.scientificWindow, SciDegree, engine.angleMode == Degrees);
  const Window prg = mainState.programmersWindow;
  if (prg == kNoWindow || id < PrgWidth4 || id > PrgUnsigned) return;
  const int width = engine.intFormat.width;
  setChecked(prg, width == 1 ? PrgWidth1 : width == 2 ? PrgWidth2 : PrgWidth4, true);
  setChecked(prg, engine.intFormat.isSigned ? PrgSigned : PrgUnsigned, true);
}

}  // namespace

void startButtonHelp() {
  mainState.helpMode = true;
  engine.errorText = chooseText("press button you want to get explained", "dr\x81" "cken Sie fraglichen Mausknopf");
  setWindowText(mainState.mainWindow, StatusLine, engine.errorText);
}

void explainControl(int id) {
  if (id == StatusLine) return;  // a click into the status line keeps help mode on
  mainState.helpMode = false;
  engine.errorText.clear();
  setWindowText(mainState.mainWindow, StatusLine, "");
  // the click that asked for the explanation leaves the settings as they were
  if (id == AutoclipBox) setChecked(mainState.mainWindow, AutoclipBox, mainState.autoclip);
  if (id == ClipvarBox) setChecked(mainState.mainWindow, ClipvarBox, mainState.clipvar);
  showToolWindowSettings(id);
  if (const PanelControls* row = panelRowOf(id))
    showHelpPanel(row->panel);
  else
    showHelpContents();
  returnFocus();
}
