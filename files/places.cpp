// Where the program's files are.
#include "files/places.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "files/user_file.h"

namespace {

// readlink writes no terminating zero, so one byte of the buffer is kept back for it. A failure
// gives an empty string, on which helpFileCandidates leaves out both folders that depend on the
// program's place.
std::string programFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  path[n] = '\0';
  return std::filesystem::path(path).parent_path().string();
}

// Where a help file is looked for, in the order readHelpFile tries.
std::vector<std::string> helpFileCandidates(const std::string& fileName) {
  std::vector<std::string> folders;
  if (const std::string program = programFolder(); !program.empty()) {
    folders.push_back(program);
    folders.push_back(program + "/../share/numora");
  }
  if (const std::string data = userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); !data.empty())
    folders.push_back(data);
  const char* dataDirs = std::getenv("XDG_DATA_DIRS");
  // An empty XDG_DATA_DIRS counts as an unset one.
  const std::string dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
  // Ends because the last part sets colon to the size and from to one past it. "/a::/b" gives
  // /a/numora and /b/numora; the empty part between the colons is skipped.
  for (std::size_t from = 0; from <= dirs.size();) {
    std::size_t colon = dirs.find(':', from);
    if (colon == std::string::npos) colon = dirs.size();
    if (colon > from) folders.push_back(dirs.substr(from, colon - from) + "/numora");
    from = colon + 1;
  }
  std::vector<std::string> candidates;
  for (const std::string& folder : folders) candidates.push_back(folder + "/" + fileName);
  return candidates;
}

}  // namespace

// An empty result means no such folder, and the caller has to test for it before appending a file
// name.
std::string userDataFolder(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is to be ignored, as an unset one.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/numora";
  if (home && home[0] == '/') return std::string(home) + "/.local/share/numora";
  return {};
}

std::string userStateFolder(const char* xdgStateHome, const char* home) {
  if (xdgStateHome && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/numora";
  // Unlike userDataFolder this never returns an empty string: a relative home is taken as it
  // stands, and an unset or empty one becomes the current folder.
  return std::string(home && *home ? home : ".") + "/.local/state/numora";
}

std::string currentStateFolder() { return userStateFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

std::string userProfileFile(const char* xdgConfigHome, const std::string& home) {
  // A relative XDG_CONFIG_HOME is accepted here; only an unset or empty one falls back to home.
  const std::string base = xdgConfigHome && *xdgConfigHome ? std::string(xdgConfigHome) : home + "/.config";
  return base + "/numora/numora.ini";
}

std::string crashReportPath() { return currentStateFolder() + "/crash-report.txt"; }

bool readHelpFile(const std::string& fileName, std::string& text) {
  // A candidate that is refused is passed over like a missing one, so an unreadable file in an
  // early folder does not hide a good one later.
  for (const std::string& candidate : helpFileCandidates(fileName))
    if (readRegularFile(candidate, text) == FileRead::Read) return true;
  return false;
}
