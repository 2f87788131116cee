// The main window's procedure.
#include "window/main_window.h"

#include "engine/capacities.h"
#include "engine/engine_state.h"
#include "engine/operators.h"
#include "engine/variables.h"
#include "files/places.h"
#include "present/evaluation_path.h"
#include "present/output_formats.h"
#include "window/colour_scheme.h"
#include "window/editing.h"
#include "window/help.h"
#include "window/language.h"
#include "window/main_buttons.h"
#include "window/system_menu.h"
#include "window/button_help.h"
#include "window/history.h"
#include "window/history_file.h"
#include "window/main_window_state.h"
#include "window/recalculation.h"

MainWindowState mainState;

void resetMainWindowState() { mainState = MainWindowState{}; }

namespace {

struct TextLimit {
  int id, limit;
};
constexpr TextLimit kTextLimits[] = {
    {FormulaField, kFormulaLimit},  {VField, kVariableFieldLimit}, {WField, kVariableFieldLimit},
    {XField, kVariableFieldLimit}, {YField, kVariableFieldLimit}, {ZField, kZFieldLimit},
    {ResultField, kResultLimit},   {StatusLine, kStatusLimit},
};

// The Z rule's steps in the window: a recalculation (which also empties an unused Z) and the field.
constexpr ZFieldSteps kZFieldSteps = {
    [](void*) { recalculate(); },
    [](void*) { return windowText(mainState.mainWindow, ZField); },
    [](void*) { setWindowText(mainState.mainWindow, ZField, ""); },
    nullptr,
};

// The editable fields: their change runs the cycle and then the Z field's handling, and the
// last of them to get the focus receives what the buttons type.
bool isInputField(int id) {
  return id == FormulaField || id == XField || id == YField || id == WField || id == VField;
}

void measureLayout(Window w) {
  LayoutMetrics& m = mainState.metrics;
  const WindowRect frame = windowRect(w, 0);
  m.width = frame.cx;
  m.height = frame.cy;
  m.commentsFromRight = m.width - windowRect(w, CommentsButton).x;
  m.formulaFieldMargin = m.width - windowRect(w, FormulaField).cx;
  m.vWidth = windowRect(w, VField).cx;
  m.xWidth = windowRect(w, XField).cx;
  m.zWidth = windowRect(w, ZField).cx;
  m.resultWidth = windowRect(w, ResultField).cx;
  m.zX = windowRect(w, ZField).x;
  m.xX = windowRect(w, XField).x;
  m.toClipboardX = windowRect(w, ToClipboardButton).x;
  m.zButtonX = windowRect(w, ZButton).x;
  m.xButtonX = windowRect(w, XButton).x;
  m.historyListWidth = windowRect(w, FormulaField).cx + windowRect(w, HistoryFormulasButton).cx;
  m.historyListHeight = windowRect(w, HistoryList).cy;
}

void place(Window w, int id, int x, int cx) {
  WindowRect r = windowRect(w, id);
  r.x = x;
  r.cx = cx;
  setWindowRect(w, id, r);
}

void moveTo(Window w, int id, int x) { place(w, id, x, windowRect(w, id).cx); }

void widen(Window w, int id, int cx) { place(w, id, windowRect(w, id).x, cx); }

// The window keeps its height, is never narrower than at start, and shares the extra width out:
// all of it to the formula field, half to the result, Z and variable fields.
void applyResizingRules(Window w, WindowRect& request) {
  const LayoutMetrics& m = mainState.metrics;
  request.cy = m.height;
  if (request.cx < m.width) request.cx = m.width;
  mainState.extraWidth = request.cx - m.width;
  const int half = mainState.extraWidth / 2;
  moveTo(w, CommentsButton, request.cx - m.commentsFromRight);
  moveTo(w, HistoryFormulasButton, request.cx - m.commentsFromRight);
  widen(w, FormulaField, request.cx - m.formulaFieldMargin);
  widen(w, ResultField, m.resultWidth + half);
  place(w, ZField, m.zX + half, m.zWidth + half);
  moveTo(w, ToClipboardButton, m.toClipboardX + half);
  moveTo(w, ZButton, m.zButtonX + half);
  widen(w, VField, m.vWidth + half);
  widen(w, WField, m.vWidth + half);
  place(w, XField, m.xX + half, m.xWidth + half);
  place(w, YField, m.xX + half, m.xWidth + half);
  moveTo(w, XButton, m.xButtonX + half);
  moveTo(w, YButton, m.xButtonX + half);
}

void startMainWindow(Window w) {
  mainState.mainWindow = w;
  for (const ToolWindow& tool : kToolWindows) mainState.*tool.handle = kNoWindow;
  if (mainState.hasColourFile) loadColourFile();
  WindowRect frame = windowRect(w, 0);
  frame.x = mainState.startX < 0 ? 1 : mainState.startX;
  frame.y = mainState.startY < 0 ? 1 : mainState.startY;
  setWindowRect(w, 0, frame);
  if (!mainState.historyFileNamed) mainState.historyFile = kDefaultHistoryFile;
  startSystemMenu(w);
  loadHistory();
  switchLanguage(static_cast<Language>(engine.language));  // the title, the menu, the tool tips, the help
  mainState.helpMode = false;
  mainState.undoSnapshot.clear();
  mainState.stableTicks = 0;
  mainState.snapshotPending = false;
  for (const TextLimit& t : kTextLimits) setTextLimit(w, t.id, t.limit);
  setSpinLimits(w, PrecisionSpin, 0, kMaxPrecision);
  setSpinValue(w, PrecisionSpin, present.precision);
  variables.zInUse = false;
  setChecked(w, AutoclipBox, mainState.autoclip);
  setChecked(w, ClipvarBox, mainState.clipvar);
  startTimer(w, kMainTimer, kTickMilliseconds);
  detectDivisionFlaw();
  const int savedFormat = present.outputFormat;
  listDeleteAll(w, OutputFormatList);
  for (const char* name : kOutputFormatNames) listInsertItem(w, OutputFormatList, name);
  if (savedFormat >= 0 && savedFormat < kOutputFormatCount) listSelectItem(w, OutputFormatList, savedFormat);
  setFocus(w, FormulaField);
  mainState.focusedField = FormulaField;
  if (mainState.hasStartFormula)
    fillFieldsFromEntry(mainState.startFormula);
  else if (history.hasDefaultFormula)
    fillFieldsFromEntry(history.defaultFormula);
  engine.errorText = std::string("Numora ") + kVersion +
                     chooseText(" from the Numora makers, ", " von den Numora-Machern, ") + "1/2005";
  setWindowText(w, StatusLine, engine.errorText);
  measureLayout(w);
  // the window manager keeps to these while the user drags a border: the width never below the
  // start width, the height fixed, so there is nothing to maximize either
  setSizeLimits(w, {mainState.metrics.width, mainState.metrics.height, 0, mainState.metrics.height});
  mainState.resizingEnabled = true;
  if (mainState.minimizeAtStart) {
    minimizeWindow(w);
    mainState.minimized = true;
  } else {
    mainState.minimized = false;
  }
}

void tick(Window w) {
  if (mainState.firstTick) {
    mainState.firstTick = false;
    // a history list the user opened at once keeps the keys: the formula field's focus would hide
    // it; and keys the user took to a tool window (F6, a click into the Regression window's field)
    // stay there, as do those of a window opened before the tick (F1's help viewer) and of a field
    // the user clicked into (what is typed next belongs there, not in the formula)
    const bool userChoseAField = mainState.focusedField != FormulaField;
    if (!anyToolWindowOpen() && !userChoseAField)
      setFocusWithin(w, mainState.historyShown != 0 ? HistoryList : FormulaField);
  }
  if (variables.zInUse) takeClipboardText(ZField, variables.storedZText, kZFieldLimit, true);
  undoTick();
  ++mainState.tickCount;
  if (mainState.tickCount % 4 == 0) {
    keepOnTop(w, mainState.floatOnTop);  // a raise alone does not stay: the next window covers it again
    if (mainState.floatOnTop) bringToTop(w);
  }
  if (isMouseButton2Down()) mainState.coloursTouched = true;
}

void notify(Window w, int id, int code) {
  // button help takes the clicks while it is on; the other notifications change nothing then
  if (mainState.helpMode) {
    if (code == NotifyClicked) explainControl(id);
    return;
  }
  if (code == NotifySelected && id == HistoryList) {
    takeHistoryEntry(listSelection(w, HistoryList));
    hideHistoryList();
  } else if (code == NotifyFocus && isInputField(id)) {
    mainState.focusedField = id;
    if (id == FormulaField && mainState.historyShown != 0) hideHistoryList();
  } else if (code == NotifyClicked && id == AutoclipBox) {
    mainState.autoclip = isChecked(w, AutoclipBox);
    recalculate();
    returnFocus();
  } else if (code == NotifyClicked && id == ClipvarBox) {
    mainState.clipvar = isChecked(w, ClipvarBox);
  } else if (code == NotifyChanged && isInputField(id)) {
    evaluateWithZRule(kZFieldSteps);
  } else if (code == NotifyChanged && id == ZField) {
    zFieldChanged(kZFieldSteps);
  } else if (code == NotifySelected && id == OutputFormatList) {
    present.outputFormat = listSelection(w, OutputFormatList);
    recalculate();
  } else if (code == NotifySpinChanged && id == PrecisionSpin) {
    present.precision = spinValue(w, PrecisionSpin);
    recalculate();
  }
}

void closeMainWindow(Window w) {
  destroyHelp();
  // only colours the user may have changed are written back, and only from a window on the screen
  if (mainState.hasColourFile && mainState.coloursTouched && !mainState.minimized) saveColourFile();
  saveHistory();
  if (mainState.saveSettingsOnClose) mainState.saveSettingsOnClose();
  stopTimer(w, kMainTimer);
  stopTimer(w, kNewsTimer);
}

}  // namespace

int mainWindowProcedure(Window window, const Message& message) {
  switch (message.kind) {
    case MsgInitDialog:
      startMainWindow(window);
      return 1;
    case MsgAdjustWindow:
      if (mainState.resizingEnabled && message.rect && message.rect->cx != 0 && !mainState.minimized)
        applyResizingRules(window, *message.rect);
      return 0;
    case MsgMinMax:
      if (message.param == 1) {
        mainState.minimized = true;
        recalculate();  // a formula that uses Z puts its result into the title
      } else {
        mainState.minimized = false;
        setMainTitle();
      }
      return 1;
    case MsgTimer:
      if (message.id == kMainTimer) tick(window);
      if (message.id == kNewsTimer) tellNews();
      return 1;
    case MsgControl:
      if (message.code == NotifyPaste) {
        if (message.text && !mainState.helpMode) joinPastedLines(*message.text);
        return 1;
      }
      notify(window, message.id, message.code);
      return 1;
    case MsgCommand:
      // other ids, the Escape key's cancel among them, are not passed on: it does not close
      if (handleSystemMenuCommand(message.id) && !mainState.helpMode) return 1;
      // Escape puts a shown history list away, as a click into the formula field does
      if (message.id == kCancelCommand && mainState.historyShown != 0 && !mainState.helpMode) {
        hideHistoryList();
        return 1;
      }
      if (mainState.helpMode)
        explainControl(message.id);
      else
        pressMainButton(message.id);
      return 1;
    case MsgUser:
      if (message.id == UmSciButton || message.id == UmPrgButton) {
        if (mainState.helpMode)
          explainControl(static_cast<int>(message.param));
        else
          pressToolButton(static_cast<int>(message.param));
      } else if (message.id == UmSetPrecision) {
        setSpinValue(window, PrecisionSpin, static_cast<int>(message.param));
      }
      return 1;
    case MsgHelp:
      showHelpForControl(kMainDialog, message.id);
      return 1;
    case MsgClose:
      dismissDialog(window, 1);
      return 1;
    case MsgDestroy:
      closeMainWindow(window);
      return 1;
    default:
      return 0;
  }
}
