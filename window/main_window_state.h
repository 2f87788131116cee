// The calculator window's state: the working copy of the formula, the focused field, undo, the
// flags the user sets, the layout measured at start, and the tool windows' handles.
#pragma once

#include <string>
#include <vector>

#include "engine/capacities.h"
#include "numora_version.h"
#include "platform/window_system.h"
#include "resources/main_ids.h"
#include "resources/programmers_ids.h"
#include "resources/regression_ids.h"
#include "resources/scientific_ids.h"

inline constexpr int kMainTimer = 1001;
inline constexpr int kTickMilliseconds = 800;
// A screen reader hears the result, or the message, once the typing has paused this long.
inline constexpr int kNewsTimer = 1002;
inline constexpr int kNewsMilliseconds = 600;

// User messages between the windows.
enum UserMessage { UmSciButton = 0x1001, UmPrgButton = 0x1002, UmShowWarnings = 0x1003, UmSetPrecision = 0x1004 };

inline constexpr const char* kVersion = kNumoraVersion;

// Sizes in pixels, measured once when the window has started.
struct LayoutMetrics {
  int width = 0, height = 0;       // W0, H0
  int commentsFromRight = 0;       // W0 minus the x of button F
  int formulaFieldMargin = 0;      // W0 minus the width of the formula field
  int vWidth = 0, xWidth = 0, zWidth = 0, resultWidth = 0;
  int zX = 0, xX = 0, toClipboardX = 0, zButtonX = 0, xButtonX = 0;
  int historyListWidth = 0;        // formula field plus button H
  int historyListHeight = 0;
};

struct MainWindowState {
  Window mainWindow = kNoWindow;
  Window scientificWindow = kNoWindow, programmersWindow = kNoWindow, regressionWindow = kNoWindow;

  std::string formulaFieldText;  // the formula field as last read
  int focusedField = FormulaField;
  bool suppressRecalc = false;
  std::string warningsText;
  int savedPrecision = 4;  // the precision when the programmer's window opened

  // The clipboard as Z's poll last fetched it (at most what Z takes over), and the platform's
  // count of clipboard changes then: the poll fetches it again only once it has changed.
  struct PolledClipboard {
    bool fetched = false;
    unsigned long changes = 0;
    bool holdsText = false;
    std::string text;
  } polledClipboard;

  // undo
  std::vector<std::string> undoStack;
  std::string undoSnapshot;
  bool snapshotPending = false;
  int stableTicks = 0;

  // flags the user sets
  bool autoclip = false;
  bool clipvar = false;
  bool floatOnTop = false;
  bool minimizeAtStart = false;  // this start
  bool startMinimized = false;   // the setting: the next start
  bool helpMode = false;

  bool minimized = false;
  bool firstTick = true;
  int tickCount = 0;
  std::string news;  // the last recalculation's result or message, for a screen reader
  bool coloursTouched = false;

  // the history list box: 0 hidden, 1 comment entries, 2 formula entries
  int historyShown = 0;

  LayoutMetrics metrics;
  bool resizingEnabled = false;
  int extraWidth = 0;

  // the saved position of the window, pixels from the bottom left of the screen
  int startX = 150, startY = 100;
  // the frame saves the settings when the window ends
  void (*saveSettingsOnClose)() = nullptr;

  // from the command line
  bool hasStartFormula = false;
  std::string startFormula;
  bool historyFileNamed = false;
  std::string historyFile;
  bool hasColourFile = false;
  std::string colourFile;
};

extern MainWindowState mainState;

// A tool window of the main window: its template, its group in the colour file (the hundreds of
// its controls' numbers there), and where the main window keeps its handle while it is open.
struct ToolWindow {
  int dialog;
  int colourGroup;
  Window MainWindowState::*handle;  // kNoWindow while it is closed
};
inline constexpr ToolWindow kScientificTool = {kScientificDialog, 2, &MainWindowState::scientificWindow};
inline constexpr ToolWindow kProgrammersTool = {kProgrammersDialog, 3, &MainWindowState::programmersWindow};
inline constexpr ToolWindow kRegressionTool = {kRegressionDialog, 4, &MainWindowState::regressionWindow};
inline constexpr ToolWindow kToolWindows[] = {kScientificTool, kProgrammersTool, kRegressionTool};

inline Window openWindowOf(const ToolWindow& tool) { return mainState.*tool.handle; }
inline bool anyToolWindowOpen() {
  for (const ToolWindow& tool : kToolWindows)
    if (openWindowOf(tool) != kNoWindow) return true;
  return false;
}

void resetMainWindowState();
