// Settings persistence: the record read at start into the current values, and written back.
#include "frame/settings.h"

#include "engine/engine_state.h"
#include "platform/profile.h"
#include "platform/window_system.h"
#include "present/output_formats.h"
#include "window/main_window_state.h"

// Carries the user's settings between the profile and the live state in engine, present and
// mainState. Loading decodes the stored bytes and spreads the fields over those three; saving
// gathers them again into this shared record and writes it. Loading has to follow the reset to
// start values, since without a readable record it sets little more than the window position.
AppSettings settingsRecord;

void loadSettings() {
  removeProfileLeftovers();
  std::string bytes;
  AppSettings record;
  // Decoding goes into a local record, so a failed decode cannot leave settingsRecord half filled.
  if (!readProfileData(kSettingsApplication, kSettingsKey, bytes) || !decodeSettings(bytes, record)) {
    settingsRecord = AppSettings{};
    mainState.startX = 150;
    mainState.startY = 100;
    return;
  }
  settingsRecord = record;
  engine.language = record.language != 0 ? German : English;
  engine.angleMode = record.angleMode != 0 ? Degrees : Radians;
  mainState.autoclip = record.autoclip != 0;
  mainState.clipvar = record.clipvar != 0;
  present.precision = record.precision;
  // A stored format outside 0 to kOutputFormatCount - 1 falls back to 0; the precision is taken as
  // stored.
  present.outputFormat = (record.outputFormat >= 0 && record.outputFormat < kOutputFormatCount) ? record.outputFormat : 0;
  // Both flags start equal, but only startMinimized is written back.
  mainState.minimizeAtStart = mainState.startMinimized = record.startMinimized != 0;
  mainState.floatOnTop = record.floatOnTop != 0;
  mainState.startX = record.windowX;
  mainState.startY = record.windowY;
}

void saveSettings() {
  AppSettings& r = settingsRecord;
  // A minimized window's position is taken from startX and startY instead of its current frame.
  if (mainState.minimized) {
    r.windowX = mainState.startX;
    r.windowY = mainState.startY;
  } else {
    const WindowRect frame = windowRect(mainState.mainWindow, 0);
    r.windowX = frame.x;
    r.windowY = frame.y;
  }
  r.autoclip = mainState.autoclip ? 1 : 0;
  r.clipvar = mainState.clipvar ? 1 : 0;
  r.angleMode = engine.angleMode == Degrees ? 1 : 0;
  // while the programmer's window is open the spin button shows its precision 0, not the user's
  const int precision = mainState.programmersWindow != kNoWindow ? mainState.savedPrecision
                                                                 : spinValue(mainState.mainWindow, PrecisionSpin);
  r.precision = static_cast<std::int8_t>(precision);
  r.outputFormat = static_cast<std::int8_t>(present.outputFormat);
  r.floatOnTop = mainState.floatOnTop ? 1 : 0;
  r.startMinimized = mainState.startMinimized ? 1 : 0;
  r.language = static_cast<std::int8_t>(engine.language);
  if (!writeProfileData(kSettingsApplication, kSettingsKey, encodeSettings(r)))
    messageBox(mainState.mainWindow, "failed writing ini file", MessageBoxStyle::Ok);
}
