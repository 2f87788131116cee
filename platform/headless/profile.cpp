// The profile kept in memory, and in a file when a test names one, so that a second run of the
// program in the same test finds what the first one saved.
#include <string>

#include "files/user_file.h"
#include "platform/core/backend.h"
#include "platform/headless/profile_file.h"
#include "platform/profile.h"

namespace {

ProfileValues values;

std::string slot(const std::string& application, const std::string& key) { return application + "\n" + key; }

// A decimal length ended by a blank, at most what is left of the text.
bool readLength(const std::string& content, std::size_t& at, std::size_t& length) {
  const std::size_t start = at;
  length = 0;
  while (at < content.size() && content[at] >= '0' && content[at] <= '9') {
    if (at - start >= 10) return false;
    length = length * 10 + static_cast<std::size_t>(content[at] - '0');
    ++at;
  }
  if (at == start || at >= content.size() || content[at] != ' ') return false;
  ++at;
  return true;
}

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

bool decodeProfileFile(const std::string& content, ProfileValues& read) {
  std::size_t at = 0;
  while (at < content.size()) {
    std::size_t lengths[3] = {};
    for (std::size_t& length : lengths)
      if (!readLength(content, at, length)) return false;
    std::string texts[3];
    for (int i = 0; i < 3; ++i) {
      if (lengths[i] > content.size() - at) return false;
      texts[i] = content.substr(at, lengths[i]);
      at += lengths[i];
    }
    read[slot(texts[0], texts[1])] = texts[2];
  }
  return true;
}

std::string encodeProfileFile(const ProfileValues& stored) {
  std::string out;
  for (const auto& [name, bytes] : stored) {
    const std::size_t split = name.find('\n');
    const std::string application = name.substr(0, split), key = name.substr(split + 1);
    out += std::to_string(application.size()) + ' ' + std::to_string(key.size()) + ' ' + std::to_string(bytes.size()) +
           ' ' + application + key + bytes;
  }
  return out;
}

bool readProfileData(const std::string& application, const std::string& key, std::string& bytes) {
  if (!platformcore::profileFile().empty()) readFile();
  const auto found = values.find(slot(application, key));
  if (found == values.end()) return false;
  bytes = found->second;
  return true;
}

bool platformcore::backendWriteProfileData(const std::string& application, const std::string& key,
                                           const std::string& bytes) {
  if (!profileFile().empty()) readFile();
  const std::string before = values.count(slot(application, key)) ? values[slot(application, key)] : std::string();
  values[slot(application, key)] = bytes;
  if (profileFile().empty() || writeFile()) return true;
  values[slot(application, key)] = before;
  return false;
}

void platformcore::backendForgetProfile() { values.clear(); }
