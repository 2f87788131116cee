// What Qt does not tell of the X window manager's view of a window: the state it keeps the window
// in, and a title that is really empty. Every call does nothing (or answers "unknown") off X11.
#pragma once

class QWidget;

namespace qtbackend {

// The program runs on an X server whose window manager can be asked.
bool readsWindowManager();

// The window's WM_STATE as the manager set it when it took the window on.
enum class ManagedState { Unknown, Normal, Iconic };
ManagedState managedState(const QWidget* window);

// The manager keeps the window above the others by its _NET_WM_STATE.
bool keptAboveByManager(const QWidget* window);

// Qt gives a window without a title the program's name; this one shows none.
void showNoTitle(QWidget* window);

}  // namespace qtbackend
