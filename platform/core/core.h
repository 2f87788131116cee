// The core of the window-system layer, shared by the files of both backends: the table of open
// dialogs with what every backend keeps of them, the one path by which messages reach dialog
// procedures, the focus and activation rules, the driver's reach, and what reaches the user on
// record for the driver. Nothing here touches a widget; where a widget must act, the core calls
// the backend's functions of backend.h.
//
// Procedures may create and destroy windows and controls while they are notified, so nothing here
// keeps a pointer to a dialog across a call of a procedure: every step looks its dialog up again by
// handle (`findDialog`).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/driver.h"
#include "platform/shortcut_table.h"
#include "platform/window_system.h"

namespace platformcore {

// An entry field with a margin is reported, and placed, by the rectangle around its margin.
inline constexpr int kEntryMargin = 3;
// What an entry field holds until the program sets its limit; a multi-line field holds any text.
inline constexpr int kEntryFieldLimit = 32;
// The range of a spin button until the program sets its limits.
inline constexpr int kSpinLow = 0;
inline constexpr int kSpinHigh = 100;

// A dialog is open, ended, or being destroyed.
enum class Life {
  Open,
  Dismissed,   // a modal dialog that ended; runDialog destroys it when its loop regains control
  Destroying,  // MsgDestroy is on its way; the controls can still be read
};

// The backend's part of a dialog: its frame and its controls as that backend keeps them. Each
// backend defines it; the core only hands it on.
struct Frame;

struct OwnColours {
  int foreground = kNoColour, background = kNoColour, border = kNoColour;
};

struct Dialog {
  int templateId = 0;
  DialogProcedure procedure = nullptr;
  Window owner = kNoWindow;  // an open dialog when it was made, or kNoWindow
  bool modal = false;
  Life life = Life::Open;
  int result = 0;
  int focus = 0;  // the control last given the focus; 0: none
  bool minimized = false;
  std::vector<MenuEntry> menu;  // what the program appended to the window's menu
  std::map<int, OwnColours> colours;  // by control id; 0: the window
  std::map<int, int> colourShowings;  // by control id: how often its colours were shown anew
  Frame* frame = nullptr;  // made by backendCreateFrame, freed by backendDestroyFrame
};

// The announcements the record keeps at most; past them the older half goes.
inline constexpr std::size_t kAnnouncementsKept = 1000;

// What reached the user and what the driver has set up, kept until the driver is reset.
struct Recorded {
  void (*script)(void*) = nullptr;
  void* scriptContext = nullptr;
  bool driverInUse = false;  // a test drives the program: nobody sits before the screen
  std::vector<RecordedMessageBox> messageBoxes;
  std::deque<MessageBoxAnswer> answers;
  int beeps = 0;
  bool waitPointer = false;
  bool mouseButton2Set = false;
  bool mouseButton2 = false;
  std::vector<ShownHelp> helpShown;
  std::deque<int> menuChoices;  // for the next menus that open
  std::deque<int> colourChoices;  // for the next colour choosers
  bool recoloured = false;  // the user set or dropped a colour since the program last asked
  std::vector<std::string> announcements;
};

std::map<Window, Dialog>& dialogs();
Recorded& recorded();

Dialog* findDialog(Window window);
// The backend's part of a dialog, or nullptr (also while the backend is still building it).
Frame* frameOf(Window window);
// Neither dismissed nor being destroyed.
bool isOpen(Window window);
// The template of an existing control (not the frame), or nullptr.
const ControlTemplate* controlOf(Window window, int id);

// The control `id` among a frame's controls (each backend's kind of record has an `id`), or
// nullptr.
template <typename Controls>
auto controlWithId(Controls& controls, int id) -> decltype(&*controls.begin()) {
  for (auto& control : controls)
    if (control.id == id) return &control;
  return nullptr;
}

// Hands a message to the window's procedure: its answer, or 0 when there is no such window.
int send(Window window, const Message& message);
// A control's notification; a control destroyed meanwhile has nothing more to say.
void notify(Window window, int id, int code);
// True while some procedure runs: widgets may be on the call stack then.
bool insideProcedure();

bool isEntry(ControlKind kind);  // entry fields and multi-line entry fields
bool isList(ControlKind kind);   // list boxes and drop-down lists
bool hasMargin(ControlKind kind, unsigned style);
// Choosing one radio button of a group clears the others.
void clearRadioGroup(Window window, int id);

// Gives a control of the window the focus; an entry field that did not have it is notified.
void giveFocus(Window window, int id);
// The same through the backend's widget, without activating the window.
void focusControl(Window window, int id);
// An open, shown window that the user or the program turns to becomes the active one.
void activate(Window window);
// The procedure hears of a minimize (or a restore) first, while isVisible still tells the state
// before. False when nothing changed or the window went away meanwhile.
bool changeMinimized(Window window, bool minimized);
void closeAsUser(Window window);   // MsgClose, then the default handling
void pressEscape(Window window);   // the cancel command, then the default handling
// A paste into an entry field: the procedure hears of the clipboard's text and may rewrite it,
// then it is inserted at the cursor as far as the field's limit allows.
void pasteIntoField(Window window, int id);

// What an entry field's own chords do: Ctrl+A selects its whole text, Ctrl+Z takes its newest
// change back (undo), Ctrl+Shift+Z and Ctrl+Y make the newest undone one again (redo).
enum class FieldCommand { SelectAll, Undo, Redo };

// A key chord that reached control `id` (0: the frame) of the window that has the keyboard: a
// shortcut of the window's family presses its button as a click does, an entry field's own chord
// (FieldCommand) goes to the field before any shortcut, Return presses a focused
// push button or chooses a list's current entry, the arrows move through a radio group or a list.
// True when it was used; the control then does not get it.
bool pressChord(Window window, int id, const Chord& chord);

// The window menu: whether the program gave the window one, the whole menu as the user sees it
// (the window's own entries first), a choice carried out (0: dismissed), and the next scripted
// choice for a menu that opens while nobody sits before the screen (0 when none is left).
bool hasWindowMenu(Window window);
std::vector<MenuEntry> windowMenu(Window window);
// `id`: the control the menu was opened on (0: the window's background).
void chooseMenuEntry(Window window, int id, int command);
int scriptedMenuChoice();

// The template's colours become the controls' own.
void takeTemplateColours(Window window, const DialogTemplate& from);
// Shows a control's colours anew (id 0: the window with every control, then the windows it owns).
void showColoursAnew(Window window, int id);

// The open help book (empty when none is open) and one of its pages, or nullptr.
const HelpBook& helpBook();
const HelpPage* helpPage(int number);
// Where the viewer stands in the pages it has shown. A page chosen (kUsingHelpPage, or one of the
// book's) forgets what came after the page shown; Back and Forward step through the pages shown;
// a link leads to the book's page it names ("#N") or nowhere. Each shows the page it leads to.
HelpPosition helpPosition();
void visitHelpPage(int page);
void stepHelpHistory(int by);
void followHelpLink(const std::string& link);

// Runs inside a modal dialog's loop once it is shown: the driver's script, if there is one. When
// nobody sits before the screen, the dialog is then closed as by the user, and a procedure that
// keeps it open even then is dismissed with 0.
void runScriptOnce(Window window);

// Message boxes answered for the driver: recorded, then the next scripted answer, or what a user
// who wants nothing to happen would press (Ok, or No).
MessageBoxAnswer scriptedAnswer(const std::string& text, MessageBoxStyle style);

// The profile file the driver named (empty: none).
const std::string& profileFile();

void noteDriverUse();
// Forgets every dialog without a message to its procedure: the program's windows end with it.
void forgetAllDialogs();

}  // namespace platformcore
