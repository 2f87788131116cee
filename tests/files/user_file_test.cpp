// Reading and replacing the user's files: a failed save leaves the old file whole, and nothing
// but a regular file of the user's (or one behind the user's own link) is read or replaced.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "files/user_file.h"
#include "tests/whole_file.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kOtherUser = 65534;  // nobody

void put(const std::string& name, const std::string& text, mode_t mode = 0644) {
  std::ofstream(name, std::ios::binary) << text;
  chmod(name.c_str(), mode);
}

mode_t modeOf(const std::string& name) {
  struct stat st {};
  return lstat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::size_t entriesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

// Runs `check` in a process of a user for whom permissions hold: as root, the process becomes
// nobody (and the folder and its files nobody's), so that a mode of 000 means what it means to a user.
bool asPlainUser(const std::string& folder, const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    bool dropped = chown(folder.c_str(), kOtherUser, kOtherUser) == 0;
    for (const auto& entry : fs::directory_iterator(folder))
      dropped = dropped && lchown(entry.path().c_str(), kOtherUser, kOtherUser) == 0;
    dropped = dropped && setgid(kOtherUser) == 0 && setuid(kOtherUser) == 0;
    _exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class UserFile : public ::testing::Test {
 protected:
  std::string folder, file;
  void SetUp() override {
    char made[] = "/tmp/numora-files-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    folder = made;
    file = folder + "/HISTORY.TXT";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

}  // namespace

// Each step of a save fails in turn; the old file stays whole, with its mode, and nothing of the
// save is left behind.
TEST_F(UserFile, AFailedStepLeavesTheOldFileWhole) {
  for (SaveStep step : {SaveStep::Create, SaveStep::Write, SaveStep::Flush, SaveStep::Rename}) {
    put(file, "old\r\nlines\r\n", 0640);
    FileFailure why;
    EXPECT_FALSE(replaceFile(file, "new", why, step)) << static_cast<int>(step);
    EXPECT_EQ(why.fault, FileFault::System) << static_cast<int>(step);
    EXPECT_NE(why.error, 0) << static_cast<int>(step);
    EXPECT_EQ(wholeFile(file), "old\r\nlines\r\n") << static_cast<int>(step);
    EXPECT_EQ(modeOf(file), 0640u) << static_cast<int>(step);
    EXPECT_EQ(entriesIn(folder), 1u) << static_cast<int>(step);
  }
  ASSERT_TRUE(replaceFile(file, "new"));
  EXPECT_EQ(wholeFile(file), "new");
  EXPECT_EQ(modeOf(file), 0640u);  // the old file's mode, not the umask's
  EXPECT_EQ(entriesIn(folder), 1u);
}

TEST_F(UserFile, ANewFileGetsTheUmasksMode) {
  const mode_t before = umask(027);
  const bool saved = replaceFile(file, "new");
  umask(before);
  ASSERT_TRUE(saved);
  EXPECT_EQ(modeOf(file), 0640u);
}

// The user's own link is read and saved through: it stays a link, its target changes.
TEST_F(UserFile, TheUsersOwnLinkIsFollowed) {
  fs::create_directory(folder + "/kept");
  put(folder + "/kept/real.txt", "through the link", 0600);
  fs::create_symlink("kept/real.txt", file);
  std::string bytes;
  ASSERT_EQ(readUserFile(file, bytes), FileRead::Read);
  EXPECT_EQ(bytes, "through the link");
  ASSERT_TRUE(replaceFile(file, "saved"));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(wholeFile(folder + "/kept/real.txt"), "saved");
  EXPECT_EQ(modeOf(folder + "/kept/real.txt"), 0600u);
}

// A read with a limit stops one byte past it, so that a huge file costs no more than that.
TEST_F(UserFile, ALimitedReadStopsOnePastTheLimit) {
  const std::string big(200000, 'x');  // more than one read's buffer
  put(file, big);
  struct Case {
    std::size_t limit, read;
  };
  for (const Case& c : {Case{0, 1}, Case{10, 11}, Case{70000, 70001}, Case{199999, 200000}, Case{200000, 200000},
                        Case{1u << 30, 200000}}) {
    SCOPED_TRACE(c.limit);
    std::string bytes;
    ASSERT_EQ(readUserFile(file, bytes, c.limit), FileRead::Read);
    EXPECT_EQ(bytes.size(), c.read);
  }
}

// What is no regular file of the user's is neither read (a FIFO would hang, a device never end)
// nor replaced.
TEST_F(UserFile, NothingButARegularFileIsReadOrReplaced) {
  const std::string fifo = folder + "/fifo", directory = folder + "/dir", device = folder + "/zero";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(directory);
  fs::create_symlink("/dev/zero", device);
  for (const std::string& name : {fifo, directory, device}) {
    std::string bytes = "untouched";
    EXPECT_EQ(readUserFile(name, bytes), FileRead::Refused) << name;
    EXPECT_EQ(bytes, "untouched");
    EXPECT_FALSE(replaceFile(name, "new")) << name;
  }
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_directory(directory));
  std::string bytes;
  EXPECT_EQ(readUserFile(folder + "/none", bytes), FileRead::Missing);
}

// A link planted by another user (in a shared folder) is not followed: the file it points to is
// neither read nor written.
TEST_F(UserFile, AnotherUsersLinkIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  put(folder + "/private", "secret", 0600);
  fs::create_symlink(folder + "/private", file);
  ASSERT_EQ(lchown(file.c_str(), kOtherUser, kOtherUser), 0);
  std::string bytes;
  EXPECT_EQ(readUserFile(file, bytes), FileRead::Refused);
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(replaceFile(file, "overwritten"));
  EXPECT_EQ(wholeFile(folder + "/private"), "secret");
  EXPECT_TRUE(fs::is_symlink(file));
}

// A file the user could not read is not replaced by one that lacks what it held; a file the user
// may not write is not written.
TEST_F(UserFile, AFileTheUserCannotReadOrWriteIsKept) {
  for (mode_t mode : {0000, 0444, 0200}) {
    put(file, "kept", mode);
    EXPECT_TRUE(asPlainUser(folder, [this] { return !replaceFile(file, "new"); })) << std::oct << mode;
    chmod(file.c_str(), 0600);
    EXPECT_EQ(wholeFile(file), "kept") << std::oct << mode;
  }
  put(file, "kept", 0644);
  EXPECT_TRUE(asPlainUser(folder, [this] { return replaceFile(file, "new"); }));
  EXPECT_EQ(wholeFile(file), "new");
}

// A save cut short by a kill leaves its temporary file; the next one removes it, but not the
// temporary file of a save still going on, nor anyone else's files.
TEST_F(UserFile, LeftoversOfEndedSavesAreRemoved) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string leftover = folder + "/.HISTORY.TXT." + std::to_string(ended) + "-0123456789abcdef";
  const std::string running = folder + "/.HISTORY.TXT." + std::to_string(getppid()) + "-0123456789abcdef";
  const std::string other = folder + "/.HISTORY.TXT.notes";
  for (const std::string& name : {leftover, running, other}) put(name, "x");
  put(file, "old");
  ASSERT_TRUE(replaceFile(file, "new"));
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(other));
}

// A refused read or save says why: what was found there, or the system's error.
TEST_F(UserFile, ARefusalSaysWhy) {
  fs::create_directory(folder + "/dir");
  struct Case {
    std::string name;
    FileFault fault;
    int error;
  };
  const Case cases[] = {
      {folder + "/dir", FileFault::NoRegularFile, 0},
      {folder + "/gone/HISTORY.TXT", FileFault::System, ENOENT},
      {folder + "/dir/HISTORY.TXT/x", FileFault::System, ENOENT},
  };
  for (const Case& c : cases) {
    FileFailure why;
    EXPECT_FALSE(replaceFile(c.name, "new", why)) << c.name;
    EXPECT_EQ(why.fault, c.fault) << c.name;
    EXPECT_EQ(why.error, c.error) << c.name;
  }
  FileFailure why;
  std::string bytes;
  EXPECT_EQ(readUserFile(folder + "/dir", bytes, why), FileRead::Refused);
  EXPECT_EQ(why.fault, FileFault::NoRegularFile);
}

// Read as the user's own, a regular file of another user is refused; read as any file (a colour
// scheme others may share) it is read.
TEST_F(UserFile, AnotherUsersFileIsNotTakenForTheUsersOwn) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's file needs root";
  put(file, "planted", 0666);
  ASSERT_EQ(chown(file.c_str(), kOtherUser, kOtherUser), 0);
  std::string bytes;
  FileFailure why;
  EXPECT_EQ(readUserFile(file, bytes, why, true), FileRead::Refused);
  EXPECT_EQ(why.fault, FileFault::OthersFile);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(readUserFile(file, bytes), FileRead::Read);
  EXPECT_EQ(bytes, "planted");
}

// A fresh file is the user's alone, made with its folders, and never replaces one: a second one in
// the same second gets a name of its own. A failed step leaves nothing.
TEST_F(UserFile, AFreshFileNeverReplacesOne) {
  const std::string state = folder + "/state/numora";
  std::string first, second;
  FileFailure why;
  ASSERT_TRUE(writeFreshFile(state, "history", ".txt", "one", first, why));
  ASSERT_TRUE(writeFreshFile(state, "history", ".txt", "two", second, why));
  EXPECT_NE(first, second);
  EXPECT_EQ(first.rfind(state + "/history-", 0), 0u) << first;
  EXPECT_EQ(first.substr(first.size() - 4), ".txt");
  EXPECT_EQ(wholeFile(first), "one");
  EXPECT_EQ(wholeFile(second), "two");
  EXPECT_EQ(modeOf(first), 0600u);
  EXPECT_EQ(modeOf(folder + "/state"), 0700u);
  for (SaveStep step : {SaveStep::Create, SaveStep::Write, SaveStep::Flush}) {
    std::string written;
    EXPECT_FALSE(writeFreshFile(state, "history", ".txt", "three", written, why, step));
    EXPECT_EQ(why.fault, FileFault::System);
    EXPECT_EQ(entriesIn(state), 2u) << static_cast<int>(step);
  }
  put(folder + "/plain", "a file");
  std::string written;
  EXPECT_FALSE(writeFreshFile(folder + "/plain/numora", "history", ".txt", "x", written, why));
  EXPECT_EQ(why.error, ENOTDIR);
}
