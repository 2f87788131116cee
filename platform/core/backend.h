// What each backend defines for the core: building and destroying a dialog's frame, showing it,
// the keyboard, a click, an insertion, the modal loop and the few things that reach the user
// through the toolkit. Chosen at link time with the backend. Only platform/core/ and the backends
// include this.
#pragma once

#include <string>
#include <vector>

#include "platform/core/core.h"

namespace platformcore {

// Builds the frame and the controls of a new dialog from its template, hidden. `owner` is an open
// dialog or kNoWindow. The dialog is in the table already, without its frame.
Frame* backendCreateFrame(Window window, const DialogTemplate& from, Window owner, bool modal);
// Stops what still runs of a dialog that has left the table (its loop, its timers); its widgets go.
void backendDestroyFrame(Frame* frame);
// Shows the frame, and with `activate` gives it the keyboard.
void backendShowFrame(Window window, bool activate);
void backendHideFrame(Window window);
bool backendFrameShown(Window window);  // minimized or not
void backendShowMinimized(Window window, bool minimized);
bool backendIsActive(Window window);
// The keyboard is in another window of the program than `window`, or is being handed to one.
bool backendKeyboardElsewhere(Window window);
void backendActivate(Window window);
// Hands the keyboard to a control's widget; id 0: to none of the window's.
void backendFocusWidget(Window window, int id);
// The control is not hidden itself (its frame may be).
bool backendControlShown(Window window, int id);
bool backendHasControl(Window window, int id);
// Removes a control that exists; its widget goes.
void backendDestroyControl(Window window, int id);
// A push button, a check box or a radio button, clicked.
void backendClick(Window window, int id);
// Inserts at the cursor of an entry field, replacing a selection, as far as its limit allows.
void backendInsertText(Window window, int id, const std::string& text);
// An entry field's own chord (its undo and redo take the steps of its EditHistory); a change of
// the text is notified as any other.
void backendFieldCommand(Window window, int id, FieldCommand command);

// The modal loop of a shown dialog: it runs runScriptOnce once, and returns when the dialog is
// dismissed.
void backendRunLoop(Window window);
void backendExitLoop(Window window);
// A person may sit before the screen (no backend in memory has one).
bool backendHasUser();

// The window's own menu entries (restore, minimize, close) in the toolkit's language.
std::vector<MenuEntry> backendOwnMenuEntries();
// The help viewer shows a view of the open book and comes forward; with `showPage` it shows anew
// the page where it stands (helpPosition), as backendShowHelpPage does whenever that changes. It
// goes when the book is closed.
void backendShowHelp(HelpView view, bool showPage);
void backendShowHelpPage();
void backendCloseHelp();
// The toolkit's own texts in German, or in English; the controls named anew.
void backendSetToolkitLanguage(bool german);
// Shows the colours one control (id 0: the window's frame alone) shows now; the core shows the
// controls and the owned windows that take a window's colours over.
void backendShowColours(Window window, int id);
// The colour chooser, modal, starting at `initial` (kNoColour: none); false when cancelled.
bool backendChooseColour(Window owner, int initial, int& chosen);

// A screen reader hears `text` as news of the window's focused control (empty: nothing).
void backendAnnounce(Window window, const std::string& text);

void backendBeep();
void backendShowWaitPointer(bool wait);
bool backendMouseButton2Down();
bool backendWriteProfileData(const std::string& application, const std::string& key, const std::string& bytes);
// The driver named another profile file, or none: what was read of the previous one is forgotten.
void backendForgetProfile();
// The driver's reset has forgotten the dialogs and the record; the backend forgets the rest.
void backendReset();

}  // namespace platformcore
