// The about dialog: what the calculator is, the way into the help, and German for an English user.
#pragma once

inline constexpr int kAboutDialog = 900;

enum AboutControl {
  AboutText = 910, AboutHowToUse = 902, AboutContents = 904, AboutWhatIs = 906, AboutGerman = 912, AboutOk = 911,
};

// Runs the dialog modally, owned by the main window; returns when it is closed.
void showAboutDialog();
