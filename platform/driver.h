// The driver: what a user does, for scenario tests. Both backends define it, so one scenario
// runs on the headless backend and, under QT_QPA_PLATFORM=offscreen, on the real widgets.
#pragma once

#include <string>
#include <vector>

#include "platform/window_system.h"

// Runs `script` once inside the next modal dialog's loop, right after that dialog has been
// initialised and shown; when the script returns, a dialog still open is closed as by the user.
void driverSetScript(void (*script)(void* context), void* context);

// The open window made from a template, or kNoWindow.
Window driverFindWindow(int templateId);

void driverClick(Window window, int id);                       // push button or check box
void driverType(Window window, int id, const std::string& text);  // focus, then key presses
void driverKey(Window window, int id, Key key);
// Key presses into whatever has the keyboard: the focused control of the active window.
void driverTypeKeys(const std::string& text);
// Ctrl+V into an entry field: it gets the focus, then the clipboard's text at its cursor.
void driverPaste(Window window, int id);
void driverChooseListEntry(Window window, int id, int index);   // as the user picks it
void driverSetSpin(Window window, int id, int value);           // as the user spins it
void driverTick(Window window, int timerId);                    // one timer tick
// What the last input changed is drawn now, as the window system's loop draws it before it takes
// the next input: the posted events, then each shown window's changed parts.
void driverDrawChanges();
int driverClipboardReads();  // how often the program fetched the clipboard's text so far
WindowRect driverRequestRect(Window window, const WindowRect& rect);  // move/size the frame
void driverMinimize(Window window);
void driverRestore(Window window);
void driverClose(Window window);                                // the system menu's Close
void driverPressEscape(Window window);
// A key chord into whatever has the keyboard, as platform/shortcut_table.h writes it: "Alt+A",
// "Ctrl+Shift+S", "Return", "Down".
void driverPressChord(const std::string& chord);
// What the control shows when the pointer rests on it.
std::string driverToolTip(Window window, int id);
void driverPressF1(Window window);  // help for the control that has the focus

// Message boxes never wait while the driver is in use: they take the next scripted answer
// (Ok or No when none is left) and are recorded.
struct RecordedMessageBox {
  std::string text;
  MessageBoxStyle style;
};
void driverScriptAnswers(const std::vector<MessageBoxAnswer>& answers);
const std::vector<RecordedMessageBox>& driverMessageBoxes();

// The window's menu as the user sees it: its own entries, then the program's.
std::vector<MenuEntry> driverMenuEntries(Window window);
// The next menu that opens takes this choice (0: the user dismisses it; none scripted: dismissed).
void driverScriptMenuChoice(int command);
// Mouse button 2 on a control (0: the window's background): the menu opens and takes the choice.
void driverOpenMenu(Window window, int id);
// The colour chooser's next answer (kNoColour: the user cancels it; none scripted: cancelled).
void driverScriptColourChoice(int rgb);
// How often a control (0: the window's frame) has been shown with new colours since its window
// was made.
int driverColourShowings(Window window, int id);

// What the help viewer showed, one entry per request.
struct ShownHelp {
  std::string bookTitle;
  HelpView view;
  int page;
};
const std::vector<ShownHelp>& driverHelpShown();
// The book the viewer has open: its contents and the index it lists (empty when none is open).
const HelpBook& driverHelpBook();
// Where the viewer stands: the page it shows (kUsingHelpPage: the page on using the viewer;
// kNoHelpPage: none yet), and whether Back and Forward lead anywhere.
inline constexpr int kUsingHelpPage = 0, kNoHelpPage = -1;
struct HelpPosition {
  int page = kNoHelpPage;
  bool back = false, forward = false;
};
HelpPosition driverHelpPosition();
// What the user does in the viewer: Back (-1) or Forward (1), a page chosen in the contents or the
// index, a link of the page followed (only "#N" leads anywhere: page N of the book).
void driverHelpStep(int by);
void driverHelpChoosePage(int page);
void driverHelpFollowLink(const std::string& link);

// What a screen reader says of a control (id 0: the window): its name, and what it says before the
// name (a list's label, a radio button's group); empty when there is no such control. The texts
// announced, in order (the newest ones: a long run keeps no more than a few hundred).
std::string driverAccessibleName(Window window, int id);
std::string driverAccessibleLabel(Window window, int id);
const std::vector<std::string>& driverAnnouncements();

// What reached the user otherwise.
int driverBeeps();
bool driverWaitPointerShown();
int driverTimerInterval(Window window, int timerId);  // 0 when it does not run
// The window that has the keyboard, or kNoWindow.
Window driverActiveWindow();
bool driverKeptOnTop(Window window);
SizeLimits driverSizeLimits(Window window);
void driverSetMouseButton2(bool down);

// The profile: kept in this file from now on (headless: in memory when no file is named; Qt:
// the file replaces the one in the configuration folder). Writes can be made to fail.
void driverSetProfileFile(const std::string& fileName);
void driverFailProfileWrites(bool fail);
// Forgets the profile's values (headless) and the two settings above.
void driverResetProfile();

// Forgets every window, message box, beep and script: each test starts afresh.
void driverReset();
