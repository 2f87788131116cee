// What the Qt backend's own tests see and do beyond the window-system layer: the widgets as they
// are drawn, and input that arrives through Qt the way the user's, the window manager's and other
// programs' does. Plain types only, so that the tests need no Qt header.
#pragma once

#include <string>
#include <vector>

#include "platform/window_system.h"

struct ShownControl {
  bool exists = false;
  std::string caption;       // UTF-8, as drawn (push button, check box, group box, label)
  WindowRect geometry;       // of the widget in the client area, origin top left, y downward
  double points = 0;         // the point size of its font
  bool monospace = false;    // all its glyphs are equally wide
  bool captionFits = false;  // the caption's ink lies inside the widget
  // 0xRRGGBB: the palette's colours of its text and of its face (a button's, a field's, a
  // window's background, by the kind of widget)
  int foreground = 0, background = 0;
  double contrast = 0;       // of its text against its background, 1 (none) to 21
};
ShownControl qtShownControl(Window window, int id);
// 0xRRGGBB of the pixel at (x, y) of the control as it draws itself (origin its top left; negative
// counts from the right or the bottom edge); -1 when there is no such control.
int qtDrawnPixel(Window window, int id, int x, int y);
int qtClientHeight(Window window);
// The system's palette for the windows made from now on: a dark one, or the style's own.
void qtUseSystemPalette(bool dark);
// Entries the dropped list of a drop-down list shows without scrolling.
int qtDroppedEntries(Window window, int id);

// The lines of the help viewer's list of that accessible name ("Contents", "Index"), and whether
// each shows its whole text (wrapped where it is wider than the list, never cut off).
struct ShownListLine {
  std::string text;  // UTF-8
  bool whole = false;
};
std::vector<ShownListLine> qtHelpViewerList(const std::string& accessibleName);
// The help viewer's page as plain text, laid out and drawn once as it is on the screen ("" when no
// viewer is shown); and the reader following a link of the page to `target`.
std::string qtHelpViewerPage();
void qtHelpViewerFollowLink(const std::string& target);
// The reader clicks the viewer's button of that caption; false when it is not there or not enabled.
bool qtHelpViewerPress(const std::string& caption);

// The entry field's line edit holds steps of its own undo or redo (the field's undo is the
// window-system layer's, and the line edit's own is emptied whenever it has noted much).
bool qtLineEditKeepsUndo(Window window, int id);

// Runs the event loop until the window is the active one, at most `milliseconds`.
bool qtWaitUntilActive(Window window, int milliseconds);
// Runs the event loop for `milliseconds` (timers fire, window system events arrive).
void qtProcessEvents(int milliseconds);

// The user: a mouse click in the middle of a control; keys into the window's focused widget.
void qtUserClick(Window window, int id);
void qtUserRightClick(Window window, int id);  // mouse button 2
// Paste: Ctrl+V; Menu: Shift+F10; Undo, Redo: the toolkit's keys for them (Ctrl+Z, Ctrl+Shift+Z)
enum class UserKey { Escape, F1, Tab, Paste, Menu, Undo, Redo };
void qtUserPress(Window window, UserKey key);
void qtUserTypes(Window window, const std::string& utf8);

// The window manager: sizes the frame (pixels, its top left corner stays), changes its state,
// closes it.
void qtWindowManagerResize(Window window, int cx, int cy);
enum class FrameState { Normal, Minimized, Maximized };
void qtWindowManagerSetState(Window window, FrameState state);
void qtWindowManagerClose(Window window);

// Another program on the system clipboard, in UTF-8.
void qtOtherProgramCopies(const std::string& utf8);
std::string qtClipboardSeenByOtherPrograms();

// Message boxes on the screen. Once the next one is shown, it is described into `seen` and its
// button `button` ("OK", "Yes", "No") is pressed.
struct ShownMessageBox {
  std::string text;
  std::string title;
  std::string icon;     // "none", "critical", "warning", "information", "question"
  std::string buttons;  // "OK", "Yes No", ...
};
void qtAnswerNextMessageBox(const std::string& button, ShownMessageBox* seen);
// Message boxes are shown again, as before the driver was used (unless NUMORA_SCRIPTED_BOXES=1).
void qtShowMessageBoxes();

// The sizes of the program's window icon, and whether the one of a PNG file's size holds that
// file's pixels as a pixmap read from it would.
std::vector<int> qtWindowIconSizes();
bool qtWindowIconShowsFile(const std::string& pngFile);
