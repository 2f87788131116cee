// How the program meets the desktop session before its first window: the folder it works in when
// the menu starts it, and the Qt platform it asks for.
#pragma once

#include <string>

// "--in-data-folder" (the menu entry's start): the program works in the user's data folder,
// $XDG_DATA_HOME/numora or ~/.local/share/numora, made when it is missing, so that the history
// file lands there. Returns false with the reason when no such folder can be made or entered.
inline constexpr const char* kDataFolderOption = "--in-data-folder";
[[nodiscard]] bool enterUserDataFolder(const char* xdgDataHome, const char* home, std::string& folder, std::string& reason);

// Which Qt platform the program asks for, from the environment. Where an X server is reachable
// (also under a Wayland session: XWayland) it is xcb, since a Wayland client can neither read the
// clipboard in the background nor place its windows; a platform the user chose stays.
struct DisplayChoice {
  bool chooseXcb = false;     // set QT_QPA_PLATFORM=xcb
  bool waylandOnly = false;   // Wayland without X: warn that those features cannot work
};
DisplayChoice chooseDisplay(const char* qpaPlatform, bool platformArgument, const char* display,
                            const char* waylandDisplay);
inline constexpr const char* kWaylandWarning =
    "numora: Wayland without an X server: Z cannot follow the clipboard (nor clipvar pass it on) "
    "while the window is in the background, and the tool windows cannot be placed";
