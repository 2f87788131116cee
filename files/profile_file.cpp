// The headless backend's profile file, both ways.
#include "files/profile_file.h"

namespace {

// A decimal length ended by a blank, at most what is left of the text.
bool readLength(const std::string& content, std::size_t& at, std::size_t& length) {
  const std::size_t start = at;
  length = 0;
  while (at < content.size() && content[at] >= '0' && content[at] <= '9') {
    // An eleventh digit fails the read, which keeps the number at 9999999999 or less and the
    // multiplication below within a 64-bit size_t.
    if (at - start >= 10) return false;
    length = length * 10 + static_cast<std::size_t>(content[at] - '0');
    ++at;
  }
  if (at == start || at >= content.size() || content[at] != ' ') return false;
  ++at;
  return true;
}

}  // namespace

std::string profileSlot(const std::string& application, const std::string& key) { return application + "\n" + key; }

// Application "App", key "K" and bytes "xy" stand as "3 1 2 AppKxy". Since the lengths mark the
// ends, the texts may hold blanks, line ends or zero bytes.
bool decodeProfileFile(const std::string& content, ProfileValues& read) {
  std::size_t at = 0;
  while (at < content.size()) {
    std::size_t lengths[3] = {};
    for (std::size_t& length : lengths)
      if (!readLength(content, at, length)) return false;
    std::string texts[3];
    for (int i = 0; i < 3; ++i) {
      // Compared with what is left, not as at plus length, because that sum could wrap around for
      // a huge length.
      if (lengths[i] > content.size() - at) return false;
      texts[i] = content.substr(at, lengths[i]);
      at += lengths[i];
    }
    // A repeated slot takes the later value.
    read[profileSlot(texts[0], texts[1])] = texts[2];
  }
  return true;
}

std::string encodeProfileFile(const ProfileValues& stored) {
  std::string out;
  for (const auto& [name, bytes] : stored) {
    // The first line end splits the name, so an application must not contain one; further ones
    // stay in the key.
    const std::size_t split = name.find('\n');
    const std::string application = name.substr(0, split), key = name.substr(split + 1);
    out += std::to_string(application.size()) + ' ' + std::to_string(key.size()) + ' ' + std::to_string(bytes.size()) +
           ' ' + application + key + bytes;
  }
  return out;
}
