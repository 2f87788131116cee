// The tool windows' open and close bookkeeping.
#include "window/tool_window.h"

#include "window/colour_scheme.h"
#include "window/shortcut_tips.h"

void openToolWindow(const ToolWindow& tool, DialogProcedure procedure) {
  // an open window only comes forward: a button of the main window gives the keys back to it at
  // once, and a window activated just before that would take them from it when the window manager
  // answers
  if (openWindowOf(tool) != kNoWindow)
    bringToTop(openWindowOf(tool));
  else
    loadDialog(tool.dialog, procedure, mainState.mainWindow);
  if (const Window opened = openWindowOf(tool); opened != kNoWindow)
    announce(mainState.mainWindow, windowText(opened, 0));
}

void startToolWindow(const ToolWindow& tool, Window window) {
  mainState.*tool.handle = window;
  removeMaximize(window);
  if (mainState.hasColourFile) applyColourGroup(window, tool.colourGroup);
  showShortcutTips(window, tool.dialog);
}

void endToolWindow(const ToolWindow& tool, Window window) {
  if (mainState.hasColourFile) collectColourGroup(window, tool.colourGroup);
  mainState.*tool.handle = kNoWindow;
}

bool forgetToolWindow(const ToolWindow& tool, Window window) {
  if (openWindowOf(tool) != window) return false;
  mainState.*tool.handle = kNoWindow;
  return true;
}

int toolWindowEnds(const ToolWindow& tool, Window window, const Message& message) {
  if (message.kind == MsgClose) {
    endToolWindow(tool, window);
    dismissDialog(window, 1);
    return 1;
  }
  if (message.kind != MsgDestroy) return 0;
  forgetToolWindow(tool, window);
  return 1;
}
