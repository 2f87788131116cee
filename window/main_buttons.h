// The buttons of the main window and those the tool windows hand to it.
#pragma once

// A main-window button (help mode off).
void pressMainButton(int id);
// A tool window's button as the main window handles it.
void pressToolButton(int id);
