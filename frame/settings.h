// The settings record kept in the user profile: the window position and the user's settings,
// 57 bytes, little-endian, read once at start and written once at the end.
#pragma once

#include <cstdint>
#include <string>

inline constexpr std::size_t kSettingsSize = 57;

struct AppSettings {
  std::int32_t windowX = 150, windowY = 100;
  std::uint8_t reserved1[34] = {};
  std::int8_t angleMode = 0, autoclip = 0, precision = 0, outputFormat = 0, startMinimized = 0;
  std::int8_t bigWindow = 1, language = 0, floatOnTop = 0, clipvar = 0;
  std::uint8_t reserved2[6] = {};
};

// The record as read at start; the start position itself is kept by the main window.
extern AppSettings settingsRecord;

std::string encodeSettings(const AppSettings& record);
// False when the bytes are no record of this layout (another length).
[[nodiscard]] bool decodeSettings(const std::string& bytes, AppSettings& record);

// Fills the record and the current values from the profile; before the command line.
void loadSettings();
// Refreshes the record from the current values and writes it; "failed writing ini file" when
// that fails.
void saveSettings();
