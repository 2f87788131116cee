// Button help: "help", then any control shows that control's help panel instead of acting.
#include <iterator>

#include "engine/engine_state.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "window/editing.h"
#include "window/help.h"
#include "window/main_window_state.h"
#include "window/tool_windows.h"

namespace {

// Control ids by help panel; a range stands for every id in it.
struct PanelControls {
  int panel, first, last;
};
constexpr PanelControls kButtonPanels[] = {
    {3, 149, 149},  {3, 182, 187},  {4, 102, 102},  {6, 146, 146},  {7, 113, 116},  {7, 122, 123},
    {10, 121, 121}, {10, 171, 171}, {12, 136, 136}, {12, 175, 175}, {16, 124, 124}, {17, 145, 145},
    {21, 125, 126}, {21, 128, 128}, {21, 163, 163}, {21, 166, 166}, {22, 141, 142}, {22, 151, 152},
    {22, 154, 157}, {22, 164, 164}, {22, 167, 167}, {23, 129, 129}, {23, 400, 409}, {24, 143, 144},
    {24, 150, 150}, {24, 153, 153}, {24, 169, 169}, {27, 168, 168}, {27, 170, 170}, {27, 172, 172},
    {30, 147, 148}, {35, 181, 181}, {36, 310, 315}, {36, 321, 324}, {37, 350, 355}, {37, 360, 360},
    {38, 330, 332}, {38, 340, 341}, {38, 370, 370}, {39, 162, 162}, {40, 203, 209}, {40, 231, 231},
    {41, 210, 211}, {41, 232, 232}, {42, 212, 217},
};

// 0: the control has no panel of its own.
int panelOf(int id) {
  for (const PanelControls& p : kButtonPanels)
    if (id >= p.first && id <= p.last) return p.panel;
  return 0;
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
  if (const int panel = panelOf(id); panel != 0)
    showHelpPanel(panel);
  else
    showHelpContents();
  returnFocus();
}
