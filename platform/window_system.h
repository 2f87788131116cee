// The window-system services the program uses: dialogs made from templates, their controls,
// notifications, the timer, the pointer, message boxes, the clipboard, the beep. Declared once,
// defined twice: by the Qt backend (the program) and by the headless backend (tests), chosen at
// link time. All texts are code page 850; the backends convert at their own boundary.
//
// Notifications reach the dialog procedure synchronously, also when the program itself changes a
// control: setting a field's text runs its change notification before setWindowText returns.
#pragma once

#include <string>
#include <vector>

// A dialog window; kNoWindow is none.
using Window = int;
inline constexpr Window kNoWindow = 0;

// Notification codes of controls.
enum NotifyCode {
  NotifyFocus = 1,     // an entry field or a spin button got the focus
  NotifyClicked = 1,   // a push button, a check box
  NotifySelected = 1,  // a list entry was chosen (also by the program)
  NotifyChanged = 4,   // the text of an entry field changed (also by the program)
  NotifySpinChanged = 0x20D,  // the value of a spin button changed (also by the program)
  // A paste into an entry field is about to insert `*text` (the clipboard's, CR LF between lines)
  // at the cursor; the procedure may rewrite it first.
  NotifyPaste = 0x20E,
};

// A rectangle in pixels, origin at the bottom left (of the screen for a frame, of the dialog's
// client area for a control), y upward.
struct WindowRect {
  int x = 0, y = 0, cx = 0, cy = 0;
};

// The command (MsgCommand) a dialog receives for its Escape key.
inline constexpr int kCancelCommand = 2;

enum MessageKind {
  MsgInitDialog,     // the dialog and its controls exist; not yet shown
  MsgCommand,        // a push button (id), or a command of the system menu
  MsgControl,        // a control's notification (id, code)
  MsgTimer,          // a tick of timer `id`
  MsgUser,           // a user message (id = 0x1001...), param
  MsgMinMax,         // the frame is about to be minimized (param 1) or restored (param 0)
  MsgAdjustWindow,   // a request to move or size the frame; the procedure may change *rect
  MsgClose,          // the user closes the window (system menu, title bar)
  MsgDestroy,        // the window is being destroyed
  MsgHelp,           // F1 or help for control `id`
};

struct Message {
  MessageKind kind = MsgInitDialog;
  int id = 0;
  int code = 0;
  long param = 0;
  WindowRect* rect = nullptr;  // MsgAdjustWindow only
  std::string* text = nullptr;  // NotifyPaste only
};

// A message as the backends deliver them.
inline Message makeMessage(MessageKind kind, int id = 0, int code = 0, long param = 0) {
  Message message;
  message.kind = kind;
  message.id = id;
  message.code = code;
  message.param = param;
  return message;
}

// Returns 1 when it handled the message; else the backend's default handling follows (for
// MsgClose: the dialog is dismissed with result 0).
using DialogProcedure = int (*)(Window window, const Message& message);

// Starts and ends the window system. 0 with a one-line reason when there is no display.
int startWindowSystem(int& argc, char** argv, std::string& reason);
void endWindowSystem();

// A modal dialog: runs until it is dismissed and returns the result. Its procedure gets
// MsgInitDialog first. This is the program's main loop.
int runDialog(int templateId, DialogProcedure procedure);
// A modeless dialog owned by `owner`.
Window loadDialog(int templateId, DialogProcedure procedure, Window owner);
// Ends a dialog: MsgDestroy reaches its procedure, then runDialog returns the result.
void dismissDialog(Window window, int result);
// Sends a user message to a dialog's procedure at once.
int sendUserMessage(Window window, int message, long param);

// Controls. `id` 0 addresses the dialog's frame (its title, its rectangle).
bool controlExists(Window window, int id);
void destroyControl(Window window, int id);
std::string windowText(Window window, int id);
// Notifies NotifyChanged (entry fields) when the text differs from the present one.
void setWindowText(Window window, int id, const std::string& text);
void setTextLimit(Window window, int id, int limit);
void setFocus(Window window, int id);
// The same, except that while the keyboard is in another window of the program (a tool window, a
// dialog, the help viewer) the control only becomes its window's focus control: it has the keys
// once its window has them again, and the other window keeps them now.
void setFocusWithin(Window window, int id);
int focusedControl(Window window);  // 0 when no control of the window has the focus

// One key press into an entry field: inserts the character at the cursor, replacing a selection,
// within the field's text limit.
void typeCharacter(Window window, int id, char character);
enum class Key { Backspace, Left, Right, Delete, Home, End };
void sendKey(Window window, int id, Key key);

bool isChecked(Window window, int id);
void setChecked(Window window, int id, bool checked);  // no notification

void listInsertItem(Window window, int id, const std::string& text);  // at the end
void listSelectItem(Window window, int id, int index);  // notifies NotifySelected
int listSelection(Window window, int id);               // -1 when none
std::string listItemText(Window window, int id, int index);
int listItemCount(Window window, int id);
void listDeleteAll(Window window, int id);
// The entry of a list box the keyboard stands on, without choosing it (-1: none); emptying the
// list forgets it.
void listSetCurrentItem(Window window, int id, int index);
int listCurrentItem(Window window, int id);
// The text a control shows when the pointer rests on it (empty: none).
void setToolTip(Window window, int id, const std::string& text);

void setSpinLimits(Window window, int id, int low, int high);
void setSpinValue(Window window, int id, int value);  // notifies NotifySpinChanged
int spinValue(Window window, int id);

WindowRect windowRect(Window window, int id);
void setWindowRect(Window window, int id, const WindowRect& rect);  // frame: no MsgAdjustWindow
void showControl(Window window, int id, bool shown);
bool isVisible(Window window, int id);  // id 0: the frame is shown and not minimized
void minimizeWindow(Window window);     // MsgMinMax reaches the procedure first
void bringToTop(Window window);
// Keeps the frame above the other windows of the screen (the window manager's "above" state), or
// lets it take its place in the window order again.
void keepOnTop(Window window, bool onTop);
// The sizes the frame may take, published to the window manager so that it keeps to them while
// the user drags a border; a maximum of 0 means none. A frame whose size is fixed in either
// direction cannot be maximized. The procedure still corrects whatever request gets through.
struct SizeLimits {
  int minCx = 0, minCy = 0, maxCx = 0, maxCy = 0;
};
void setSizeLimits(Window window, const SizeLimits& limits);

void startTimer(Window window, int timerId, int milliseconds);
void stopTimer(Window window, int timerId);

void setWaitPointer(bool wait);  // the wait pointer, or the arrow
bool isMouseButton2Down();
// True while the notification of a radio button that an arrow key chose runs: the user moves
// through the group from the keyboard, and the keys stay there.
bool choiceFromKeyboard();
void beep(int frequency, int milliseconds);

// Plain text on the system clipboard, lines separated by CR LF. An empty text changes nothing.
void copyToClipboard(const std::string& text);
// False when the clipboard holds no text or cannot be read. With a `limit`, what lies beyond the
// text's first `limit` characters may be left out.
bool readClipboard(std::string& text, std::size_t limit = std::string::npos);
// A count that grows whenever the clipboard's contents change, by this program or another: while
// it stays the same, the clipboard holds what it held (a poll need not fetch it again).
unsigned long clipboardChanges();

enum class MessageBoxStyle { Ok, OkError, YesNoWarning };
enum class MessageBoxAnswer { Ok, Yes, No };
// A message box with an empty title; `owner` may be kNoWindow.
MessageBoxAnswer messageBox(Window owner, const std::string& text, MessageBoxStyle style);
// True once a termination signal (a kill, a hang-up, Ctrl-C) is ending the program: a message box
// is then answered unseen, and what the user must learn goes to standard error.
bool endingOnSignal();

// The window's menu, the stand-in of a system menu: mouse button 2 anywhere on the window, or the
// Menu key or Shift+F10 in any of its controls, opens it (on an entry field it extends the field's
// own edit menu). It holds the window's own entries (restore, minimize, close; in a window whose
// template has FrameColourMenu a colour chooser for the control's foreground and background and a
// way back to the colours it takes over), then those the program appends; choosing one of those
// sends its command to the procedure as MsgCommand.
struct MenuEntry {
  int command = 0;   // 0: a separator
  std::string text;  // code page 850
};
enum WindowMenuCommand {
  MenuRestore = -1, MenuMinimize = -2, MenuClose = -3,
  // the colours of the control the menu was opened on (its window's, on the background)
  MenuForeground = -4, MenuBackground = -5, MenuInheritedColours = -6,
};
// The words of the colour entries, as the program says them in its language; until it has named
// them, no window offers the colours.
struct ColourMenuTexts {
  std::string foreground, background, inherited;  // code page 850
};
void setColourMenuTexts(const ColourMenuTexts& texts);
void appendMenuEntry(Window window, const MenuEntry& entry);
void removeMenuEntry(Window window, int command);  // every entry of that command; none: nothing
// The frame offers no maximize, by button or by menu.
void removeMaximize(Window window);
// The toolkit's own texts (the buttons of message boxes, the edit menus of fields, the colour
// chooser) in German or in English; the controls' names for a screen reader are asked for again
// (accessibleNameOf: the program answers in its language).
void setToolkitLanguage(bool german);

// Says `text` to a screen reader as news of the window's focused control (a result that appeared,
// a window that opened) without moving the keyboard; the news stays with the control until the
// next. An empty text says nothing and takes back what was said.
void announce(Window window, const std::string& text);

// Colours, 0xRRGGBB or kNoColour (platform/dialog_template.h): a control's own, or with id 0 the
// window's own. A control without an own colour of a kind shows its window's, a window without one
// its owner's, and so on; without any it shows the system's. The template's colours are the
// controls' own. Mouse button 2 lets the user set and drop own colours (the window's menu).
enum class ColourKind { Foreground, Background, Border };
void setOwnColour(Window window, int id, ColourKind kind, int rgb);  // kNoColour: none of its own
// Many own colours of one window at once, in their order: each control affected is shown anew
// once, whatever the number of colours (the window's own colour shows every control anew once).
struct OwnColour {
  int id = 0;
  ColourKind kind = ColourKind::Foreground;
  int rgb = 0;  // 0xRRGGBB, or kNoColour
};
void setOwnColours(Window window, const std::vector<OwnColour>& colours);
// The colour the control shows: its own, else the one it takes over; kNoColour: the system's. A
// border is a control's own only.
int shownColour(Window window, int id, ColourKind kind);

// The help viewer: one window that shows the pages of the open help book, with the contents (the
// pages in the book's order), an index of their keywords with a filter, links between pages
// ("#N" names page N), back and forward, and a page on using the viewer. Its texts are UTF-8.
struct HelpPage {
  int number = 0;
  std::string title;
  std::vector<std::string> keywords;
  std::string markdown;
};
// The viewer's own captions, in the language of the book (the program's words).
struct HelpCaptions {
  std::string contents, index, filter, back, forward, usingHelp;
};
struct HelpBook {
  std::string title;      // of the viewer's window
  std::vector<HelpPage> pages;
  std::string usingHelp;  // Markdown: how to use the viewer
  HelpCaptions captions;
};
// Opening a book closes the viewer of the one before.
void openHelpBook(const HelpBook& book);
void closeHelpBook();
enum class HelpView { Contents, Index, UsingHelp, Page };
// Shows the view (`page` for HelpView::Page) and brings the viewer forward. False when no book is
// open or the book has no such page.
[[nodiscard]] bool showHelp(HelpView view, int page);
