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
#include <ctime>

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

// What a step made to fail in a test reports: an error of the disk.
constexpr int kInjectedError = EIO;

bool failed(FileFailure& why, int error) {
  why = FileFailure{FileFault::System, error};
  return false;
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

// The write and the flush of a save: false with the reason when it fails.
bool writeStep(int fd, const std::string& bytes, SaveStep failAt, FileFailure& why) {
  if (failAt == SaveStep::Write) return failed(why, kInjectedError);
  errno = 0;
  return writeAll(fd, bytes) || failed(why, errno != 0 ? errno : EIO);
}

bool flushStep(int fd, SaveStep failAt, FileFailure& why) {
  if (failAt == SaveStep::Flush) return failed(why, kInjectedError);
  return ::fsync(fd) == 0 || failed(why, errno);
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

FileFound refuse(FileFailure& why, FileFault fault, int error = 0) {
  why = FileFailure{fault, error};
  return FileFound::Refused;
}

// Reads a file opened without blocking (a FIFO put there in the meantime must not hang the
// start): only when it is a regular file, with `ownOnly` only one of the user's, and at most one
// byte past `limit`.
FileRead readOpened(int fd, std::string& bytes, FileFailure& why, bool ownOnly = false,
                    std::size_t limit = kWhole) {
  if (fd < 0) {
    if (errno == ENOENT) return FileRead::Missing;
    why = FileFailure{FileFault::System, errno};
    return FileRead::Refused;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (ownOnly && st.st_uid != ::geteuid())) {
    why = FileFailure{S_ISREG(st.st_mode) ? FileFault::OthersFile : FileFault::NoRegularFile, 0};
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
      why = FileFailure{FileFault::System, errno};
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

namespace {

FileFound findFile(const std::string& path, std::string& target, FileFailure& why) {
  std::string current = path;
  for (int hop = 0; hop <= kLinkHops && !current.empty(); ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno != ENOENT) return refuse(why, FileFault::System, errno);
      target = current;
      return FileFound::Missing;
    }
    if (S_ISREG(st.st_mode)) {
      target = current;
      return FileFound::Regular;
    }
    if (!S_ISLNK(st.st_mode)) return refuse(why, FileFault::NoRegularFile);
    if (st.st_uid != ::geteuid()) return refuse(why, FileFault::OthersFile);
    char link[PATH_MAX];
    const ssize_t n = ::readlink(current.c_str(), link, sizeof link);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof link) return refuse(why, FileFault::System, n < 0 ? errno : ENAMETOOLONG);
    const std::string to(link, static_cast<std::size_t>(n));
    current = to[0] == '/' ? to : folderOf(current) + to;
  }
  return refuse(why, FileFault::System, ELOOP);
}

FileRead readUserFileWithin(const std::string& path, std::string& bytes, FileFailure& why, bool ownOnly,
                            std::size_t limit) {
  std::string target;
  const FileFound found = findFile(path, target, why);
  if (found != FileFound::Regular) return found == FileFound::Missing ? FileRead::Missing : FileRead::Refused;
  return readOpened(::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC), bytes, why, ownOnly,
                    limit);
}

}  // namespace

FileFound findUserFile(const std::string& path, std::string& target) {
  FileFailure ignored;
  return findFile(path, target, ignored);
}

FileRead readUserFile(const std::string& path, std::string& bytes) {
  FileFailure ignored;
  return readUserFile(path, bytes, ignored);
}

FileRead readUserFile(const std::string& path, std::string& bytes, std::size_t limit) {
  FileFailure ignored;
  return readUserFileWithin(path, bytes, ignored, false, limit);
}

FileRead readUserFile(const std::string& path, std::string& bytes, FileFailure& why, bool ownOnly) {
  return readUserFileWithin(path, bytes, why, ownOnly, kWhole);
}

FileRead readRegularFile(const std::string& path, std::string& bytes) {
  FileFailure ignored;
  return readOpened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC), bytes, ignored);
}

bool replaceFile(const std::string& path, const std::string& bytes, SaveStep failAt) {
  FileFailure ignored;
  return replaceFile(path, bytes, ignored, failAt);
}

bool replaceFile(const std::string& path, const std::string& bytes, FileFailure& why, SaveStep failAt) {
  std::string target;
  const FileFound found = findFile(path, target, why);
  if (found == FileFound::Refused) return false;
  struct stat old {};
  const bool hasOld = found == FileFound::Regular;
  if (hasOld && (::stat(target.c_str(), &old) != 0 || ::access(target.c_str(), R_OK | W_OK) != 0))
    return failed(why, errno);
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
  if (fd < 0) return failed(why, failAt == SaveStep::Create ? kInjectedError : errno);
  bool written = writeStep(fd, bytes, failAt, why);
  if (written && hasOld && ::fchmod(fd, old.st_mode & 07777) != 0) written = failed(why, errno);
  if (written && hasOld) {
    [[maybe_unused]] const int sameGroup = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  written = written && flushStep(fd, failAt, why);
  if (::close(fd) != 0 && written) written = failed(why, errno);
  if (written && failAt == SaveStep::Rename) written = failed(why, kInjectedError);
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) written = failed(why, errno);
  if (!written) {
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

bool makeUserFolder(const std::string& folder, FileFailure& why) {
  for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    const std::string partial = folder.substr(0, at);
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return failed(why, errno);
    if (at == std::string::npos) return true;
  }
}

bool writeFreshFile(const std::string& folder, const std::string& stem, const std::string& extension,
                    const std::string& bytes, std::string& written, FileFailure& why, SaveStep failAt) {
  if (!makeUserFolder(folder, why)) return false;
  char stamp[32] = {};
  const std::time_t now = std::time(nullptr);
  std::tm local {};
  if (!::localtime_r(&now, &local) || std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) == 0)
    return failed(why, EINVAL);
  const std::string base = folder + "/" + stem + "-" + stamp;
  int fd = -1;
  for (int attempt = 0; attempt < kNameTries && fd < 0 && failAt != SaveStep::Create; ++attempt) {
    written = base + (attempt == 0 ? std::string() : "-" + std::to_string(attempt + 1)) + extension;
    fd = ::open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return failed(why, failAt == SaveStep::Create ? kInjectedError : errno);
  bool done = writeStep(fd, bytes, failAt, why) && flushStep(fd, failAt, why);
  if (::close(fd) != 0 && done) done = failed(why, errno);
  if (!done) {
    ::unlink(written.c_str());
    return false;
  }
  flushFolder(written);
  return true;
}
