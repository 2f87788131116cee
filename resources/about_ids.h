// The controls of the about dialog, dialog 900: the one place their numbers stand.
#pragma once

inline constexpr int kAboutDialog = 900;

enum AboutControl {
  AboutText = 910, AboutHowToUse = 902, AboutContents = 904, AboutWhatIs = 906, AboutGerman = 912, AboutOk = 911,
};
