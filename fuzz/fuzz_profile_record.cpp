// The fuzz target of the profile: arbitrary bytes as the headless backend's profile file and as
// the settings record. It checks that a damaged file is read without harm, that what is written
// for the values read reads back as the same values, and that a record of the right length comes
// back byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/profile_file.h"
#include "files/settings_record.h"

namespace {

void require(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", invariant);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ProfileValues values;
  decodeProfileFile(bytes, values);
  ProfileValues again;
  require(decodeProfileFile(encodeProfileFile(values), again), "a written file is no damaged one");
  require(again == values, "a written file reads back as the values it was written for");

  AppSettings record;
  const bool decoded = decodeSettings(bytes, record);
  require(decoded == (bytes.size() == kSettingsSize), "only a record of its length is read");
  if (decoded) require(encodeSettings(record) == bytes, "a record comes back byte for byte");
  for (const auto& [name, value] : values) {
    AppSettings stored;
    if (decodeSettings(value, stored)) require(encodeSettings(stored) == value, "a stored record comes back");
  }
  return 0;
}
