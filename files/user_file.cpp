// Reading and replacing the user's own files.
#include "files/user_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace {

constexpr int kLinkHops = 40;  // as many links as the kernel follows in one name
constexpr int kNameTries = 16;  // names tried before a save gives up

// The folder part of a name, with its closing "/", or "" for the current folder.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseOf(const std::string& path) { return path.substr(folderOf(path).size()); }

// The start of every temporary name of a save of `target`: the file's own name behind a dot.
std::string temporaryPrefix(const std::string& target) { return "." + baseOf(target) + "."; }

// A temporary name: the prefix, the saving process, and 64 random bits.
std::string temporaryName(const std::string& target) {
  unsigned char random[8] = {};
  if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return std::string();
  std::string name = folderOf(target) + temporaryPrefix(target) + std::to_string(getpid()) + "-";
  for (const unsigned char byte : random) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", byte);
    name += hex;
  }
  return name;
}

// The process that made a temporary file, from what follows its prefix, or 0 when the name is
// no temporary name of ours.
pid_t makerOf(const std::string& rest) {
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string::npos || dash > 9 || rest.size() != dash + 17) return 0;
  pid_t pid = 0;
  for (std::size_t i = 0; i < dash; ++i) {
    if (rest[i] < '0' || rest[i] > '9') return 0;
    pid = pid * 10 + (rest[i] - '0');
  }
  for (std::size_t i = dash + 1; i < rest.size(); ++i)
    if (!((rest[i] >= '0' && rest[i] <= '9') || (rest[i] >= 'a' && rest[i] <= 'f'))) return 0;
  return pid;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A rename lasts only once the folder that holds it is on the disk.
void flushFolder(const std::string& target) {
  const std::string folder = folderOf(target);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr std::size_t kWhole = std::string::npos - 1;  // no limit: one past it still fits a size_t

// Reads a file opened without blocking (a FIFO put there in the meantime must not hang the
// start): only when it is a regular file, and at most one byte past `limit`.

FileRead readOpened(int fd, std::string& bytes, std::size_t limit = kWhole) {
  if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Refused;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return FileRead::Refused;
  }
  std::string content;
  char buffer[1 << 16];
  while (content.size() <= limit) {
    const std::size_t room = limit - content.size() + 1;  // one past the limit tells it is passed
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return FileRead::Refused;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  bytes = std::move(content);
  return FileRead::Read;
}

}  // namespace

FileFound findUserFile(const std::string& path, std::string& target) {
  std::string current = path;
  for (int hop = 0; hop <= kLinkHops && !current.empty(); ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) return FileFound::Refused;
      target = current;
      return FileFound::Missing;
    }
    if (S_ISREG(st.st_mode)) {
      target = current;
      return FileFound::Regular;
    }
    if (!S_ISLNK(st.st_mode) || st.st_uid != ::geteuid()) return FileFound::Refused;
    char link[PATH_MAX];
    const ssize_t n = ::readlink(current.c_str(), link, sizeof link);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof link) return FileFound::Refused;
    const std::string to(link, static_cast<std::size_t>(n));
    current = to[0] == '/' ? to : folderOf(current) + to;
  }
  return FileFound::Refused;
}

FileRead readUserFile(const std::string& path, std::string& bytes, std::size_t limit) {
  std::string target;
  const FileFound found = findUserFile(path, target);
  if (found != FileFound::Regular) return found == FileFound::Missing ? FileRead::Missing : FileRead::Refused;
  return readOpened(::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC), bytes, limit);
}

FileRead readUserFile(const std::string& path, std::string& bytes) {
  return readUserFile(path, bytes, kWhole);
}

FileRead readRegularFile(const std::string& path, std::string& bytes) {
  return readOpened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), bytes);
}

std::string userDataFolder(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is to be ignored, as an unset one.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/numora";
  if (home && home[0] == '/') return std::string(home) + "/.local/share/numora";
  return {};
}

bool replaceFile(const std::string& path, const std::string& bytes, SaveStep failAt) {
  std::string target;
  const FileFound found = findUserFile(path, target);
  if (found == FileFound::Refused) return false;
  struct stat old {};
  const bool hasOld = found == FileFound::Regular;
  if (hasOld && (::stat(target.c_str(), &old) != 0 || ::access(target.c_str(), R_OK | W_OK) != 0)) return false;
  removeLeftovers(target);
  std::string temporary;
  int fd = -1;
  // Made for the user alone when an old file's permissions follow; a new file's are those the
  // umask leaves.
  const mode_t createMode = hasOld ? 0600 : 0666;
  for (int attempt = 0; attempt < kNameTries && fd < 0 && failAt != SaveStep::Create; ++attempt) {
    temporary = temporaryName(target);
    if (temporary.empty()) break;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  bool written = failAt != SaveStep::Write && writeAll(fd, bytes);
  if (written && hasOld) {
    written = ::fchmod(fd, old.st_mode & 07777) == 0;
    [[maybe_unused]] const int sameGroup = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  if (written) written = failAt != SaveStep::Flush && ::fsync(fd) == 0;
  if (::close(fd) != 0) written = false;
  if (!written || failAt == SaveStep::Rename || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  flushFolder(target);
  return true;
}

void removeLeftovers(const std::string& path) {
  const std::string folder = folderOf(path);
  const std::string prefix = temporaryPrefix(path);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const pid_t maker = makerOf(name.substr(prefix.size()));
    if (maker <= 0 || maker == ::getpid()) continue;
    if (::kill(maker, 0) == 0 || errno != ESRCH) continue;  // its save may still be going on
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}
