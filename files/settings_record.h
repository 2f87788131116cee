// The settings record kept in the user profile: the window position and the user's settings,
// 57 bytes, little-endian, under one key of the profile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Where the record stands in the profile.
inline constexpr const char* kSettingsApplication = "Ostrin_3";
inline constexpr const char* kSettingsKey = "settings";

inline constexpr std::size_t kSettingsSize = 57;

struct AppSettings {
  std::int32_t windowX = 150, windowY = 100;
  std::uint8_t reserved1[34] = {};
  std::int8_t angleMode = 0, autoclip = 0, precision = 0, outputFormat = 0, startMinimized = 0;
  std::int8_t bigWindow = 1, language = 0, floatOnTop = 0, clipvar = 0;
  std::uint8_t reserved2[6] = {};
};

std::string encodeSettings(const AppSettings& record);
// False when the bytes are no record of this layout (another length).
[[nodiscard]] bool decodeSettings(const std::string& bytes, AppSettings& record);
