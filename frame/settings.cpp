// Settings persistence.
#include "frame/settings.h"

#include <cstring>

#include "engine/engine_state.h"
#include "platform/profile.h"
#include "platform/window_system.h"
#include "present/output_formats.h"
#include "window/main_window_state.h"

AppSettings settingsRecord;

namespace {

constexpr const char* kApplication = "Ostrin_3";
constexpr const char* kKey = "settings";

void putInt32(std::string& out, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::int32_t getInt32(const std::string& in, std::size_t at) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)])) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// The one-byte fields from offset 42 on, in their order.
std::int8_t* byteFields(AppSettings& r, int index) {
  std::int8_t* fields[] = {&r.angleMode, &r.autoclip, &r.precision, &r.outputFormat, &r.startMinimized,
                           &r.bigWindow, &r.language, &r.floatOnTop, &r.clipvar};
  return fields[index];
}
constexpr int kByteFields = 9;

}  // namespace

std::string encodeSettings(const AppSettings& record) {
  std::string out(kSettingsSize, '\0');
  putInt32(out, 0, record.windowX);
  putInt32(out, 4, record.windowY);
  std::memcpy(out.data() + 8, record.reserved1, sizeof record.reserved1);
  AppSettings copy = record;
  for (int i = 0; i < kByteFields; ++i) out[42 + static_cast<std::size_t>(i)] = static_cast<char>(*byteFields(copy, i));
  std::memcpy(out.data() + 51, record.reserved2, sizeof record.reserved2);
  return out;
}

bool decodeSettings(const std::string& bytes, AppSettings& record) {
  // A record of another length is from another program or damaged: no field can be trusted.
  if (bytes.size() != kSettingsSize) return false;
  record.windowX = getInt32(bytes, 0);
  record.windowY = getInt32(bytes, 4);
  std::memcpy(record.reserved1, bytes.data() + 8, sizeof record.reserved1);
  for (int i = 0; i < kByteFields; ++i) *byteFields(record, i) = static_cast<std::int8_t>(bytes[42 + static_cast<std::size_t>(i)]);
  std::memcpy(record.reserved2, bytes.data() + 51, sizeof record.reserved2);
  return true;
}

void loadSettings() {
  removeProfileLeftovers();
  std::string bytes;
  AppSettings record;
  if (!readProfileData(kApplication, kKey, bytes) || !decodeSettings(bytes, record)) {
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
  present.outputFormat = (record.outputFormat >= 0 && record.outputFormat < kOutputFormatCount) ? record.outputFormat : 0;
  mainState.minimizeAtStart = mainState.startMinimized = record.startMinimized != 0;
  mainState.floatOnTop = record.floatOnTop != 0;
  mainState.startX = record.windowX;
  mainState.startY = record.windowY;
}

void saveSettings() {
  AppSettings& r = settingsRecord;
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
  if (!writeProfileData(kApplication, kKey, encodeSettings(r)))
    messageBox(mainState.mainWindow, "failed writing ini file", MessageBoxStyle::Ok);
}
