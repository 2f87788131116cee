// The profile kept in memory, and in a file when a test names one, so that a second run of the
// program in the same test finds what the first one saved.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/driver.h"
#include "platform/profile.h"

namespace {

std::map<std::string, std::string> values;  // "application\nkey" -> bytes
std::string profileFile;
bool failWrites = false;

std::string slot(const std::string& application, const std::string& key) { return application + "\n" + key; }

// The file holds one value after another: three lengths, then the three texts.
void readFile() {
  values.clear();
  std::ifstream in(profileFile, std::ios::binary);
  if (!in) return;
  std::size_t a = 0, k = 0, v = 0;
  while (in >> a >> k >> v && in.get() == ' ') {
    std::string application(a, '\0'), key(k, '\0'), bytes(v, '\0');
    if (!in.read(application.data(), static_cast<std::streamsize>(a)) || !in.read(key.data(), static_cast<std::streamsize>(k)) ||
        !in.read(bytes.data(), static_cast<std::streamsize>(v)))
      break;
    values[slot(application, key)] = bytes;
  }
}

bool writeFile() {
  const std::string temporary = profileFile + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const auto& [name, bytes] : values) {
      const std::size_t split = name.find('\n');
      const std::string application = name.substr(0, split), key = name.substr(split + 1);
      out << application.size() << ' ' << key.size() << ' ' << bytes.size() << ' ' << application << key << bytes;
    }
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), profileFile.c_str()) == 0;
}

}  // namespace

bool readProfileData(const std::string& application, const std::string& key, std::string& bytes) {
  if (!profileFile.empty()) readFile();
  const auto found = values.find(slot(application, key));
  if (found == values.end()) return false;
  bytes = found->second;
  return true;
}

bool writeProfileData(const std::string& application, const std::string& key, const std::string& bytes) {
  if (failWrites) return false;
  if (!profileFile.empty()) readFile();
  const std::string before = values.count(slot(application, key)) ? values[slot(application, key)] : std::string();
  values[slot(application, key)] = bytes;
  if (profileFile.empty() || writeFile()) return true;
  values[slot(application, key)] = before;
  return false;
}

void driverSetProfileFile(const std::string& fileName) {
  profileFile = fileName;
  values.clear();
}

void driverFailProfileWrites(bool fail) { failWrites = fail; }

void driverResetProfile() {
  values.clear();
  profileFile.clear();
  failWrites = false;
}
