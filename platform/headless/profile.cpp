// The profile kept in memory, and in a file when a test names one, so that a second run of the
// program in the same test finds what the first one saved.
#include <string>

#include "files/profile_file.h"
#include "files/user_file.h"
#include "platform/core/backend.h"
#include "platform/profile.h"

namespace {

ProfileValues values;

void readFile() {
  values.clear();
  std::string content;
  if (readUserFile(platformcore::profileFile(), content) != FileRead::Read) return;
  ProfileValues read;
  decodeProfileFile(content, read);
  values = read;
}

bool writeFile() { return replaceFile(platformcore::profileFile(), encodeProfileFile(values)); }

}  // namespace

void removeProfileLeftovers() {
  if (!platformcore::profileFile().empty()) removeLeftovers(platformcore::profileFile());
}

bool readProfileData(const std::string& application, const std::string& key, std::string& bytes) {
  if (!platformcore::profileFile().empty()) readFile();
  const auto found = values.find(profileSlot(application, key));
  if (found == values.end()) return false;
  bytes = found->second;
  return true;
}

bool platformcore::backendWriteProfileData(const std::string& application, const std::string& key,
                                           const std::string& bytes) {
  if (!profileFile().empty()) readFile();
  const std::string slot = profileSlot(application, key);
  const std::string before = values.count(slot) ? values[slot] : std::string();
  values[slot] = bytes;
  if (profileFile().empty() || writeFile()) return true;
  values[slot] = before;
  return false;
}

void platformcore::backendForgetProfile() { values.clear(); }
