// The settings record's bytes.
#include "files/settings_record.h"

#include <cstring>

namespace {

// Shifting fixes the byte order whatever the machine's own is: 150 is stored as 96 00 00 00 in
// hex, and -1 as four FF bytes.
void putInt32(std::string& out, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::int32_t getInt32(const std::string& in, std::size_t at) {
  std::uint32_t u = 0;
  // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended, and the OR
  // would then set all the higher bits too.
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)])) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// The one-byte fields from offset 42 on, in their order.
std::int8_t* byteFields(AppSettings& r, int index) {
  // This order is the stored layout, shared by encodeSettings and decodeSettings; moving an entry
  // would make existing records load into the wrong fields.
  std::int8_t* fields[] = {&r.angleMode, &r.autoclip, &r.precision, &r.outputFormat, &r.startMinimized,
                           &r.bigWindow, &r.language, &r.floatOnTop, &r.clipvar};
  return fields[index];
}
// Has to equal the length of the list above. The nine bytes from 42 end at 51, where reserved2
// starts, and its six bytes end the record at 57.
constexpr int kByteFields = 9;

}  // namespace

std::string encodeSettings(const AppSettings& record) {
  std::string out(kSettingsSize, '\0');
  putInt32(out, 0, record.windowX);
  putInt32(out, 4, record.windowY);
  std::memcpy(out.data() + 8, record.reserved1, sizeof record.reserved1);
  // byteFields hands out pointers for writing, so it cannot take the const record.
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
  // The reserved bytes are carried both ways unchanged, so loading and saving a record keeps
  // whatever they held.
  std::memcpy(record.reserved1, bytes.data() + 8, sizeof record.reserved1);
  for (int i = 0; i < kByteFields; ++i) *byteFields(record, i) = static_cast<std::int8_t>(bytes[42 + static_cast<std::size_t>(i)]);
  std::memcpy(record.reserved2, bytes.data() + 51, sizeof record.reserved2);
  return true;
}

