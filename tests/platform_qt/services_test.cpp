// The clipboard as other programs on Linux use it, message boxes on the screen, the profile, a
// start without a display, and the window icon.
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <algorithm>
#include <vector>

#include "platform/profile.h"
#include "qt_fixture.h"

struct ClipboardCase {
  const char* program;  // code page 850, CR LF
  const char* others;   // UTF-8, LF
};
// CR LF turns into LF and byte 0x84 into "ä", but a CR without LF stays, as "a\rb" shows.
const ClipboardCase kToOthers[] = {
    {"12", "12"},
    {"1\r\n\x84\r\n", "1\nä\n"},
    {"a\rb", "a\rb"},
};
// Mixed line ends come in evenly: in "x\ny\r\nz" the bare LF gains a CR while the CR LF is not
// doubled. "Ä" becomes byte 0x8E, and a character without a byte becomes a question mark.
const ClipboardCase kFromOthers[] = {
    {"x\r\ny\r\nz", "x\ny\r\nz"},
    {"\r\n\r\n", "\n\n"},
    {"\x8E?", "Ä€"},  // the euro sign is not in code page 850
};

TEST_F(QtBackend, ClipboardHasLinuxLineEndsAndUnicodeForOtherPrograms) {
  for (const ClipboardCase& c : kToOthers) {
    SCOPED_TRACE(c.others);
    copyToClipboard(c.program);
    EXPECT_EQ(qtClipboardSeenByOtherPrograms(), c.others);
  }
  for (const ClipboardCase& c : kFromOthers) {
    SCOPED_TRACE(c.others);
    qtOtherProgramCopies(c.others);
    std::string text;
    ASSERT_TRUE(readClipboard(text));
    EXPECT_EQ(text, c.program);
  }
}

// style and press are what goes in; icon, buttons and answer are what must come out. The two
// YesNoWarning rows differ just in the button pressed, so they show that the answer follows the
// press.
struct BoxCase {
  MessageBoxStyle style;
  const char* press;
  const char* icon;
  const char* buttons;
  MessageBoxAnswer answer;
};
const BoxCase kBoxes[] = {
    {MessageBoxStyle::Ok, "OK", "none", "OK", MessageBoxAnswer::Ok},
    {MessageBoxStyle::OkError, "OK", "critical", "OK", MessageBoxAnswer::Ok},
    {MessageBoxStyle::YesNoWarning, "Yes", "warning", "No Yes", MessageBoxAnswer::Yes},
    {MessageBoxStyle::YesNoWarning, "No", "warning", "No Yes", MessageBoxAnswer::No},
};

TEST_F(QtBackend, MessageBoxIsARealOneWithAnEmptyTitleWithoutTheDriver) {
  const char* scripted = std::getenv("NUMORA_SCRIPTED_BOXES");
  if (scripted && std::string(scripted) == "1") GTEST_SKIP() << "message boxes are scripted here";
  qtShowMessageBoxes();
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.press);
    ShownMessageBox seen;
    // The press is arranged before the box opens, because messageBox returns with the answer and
    // leaves no later moment to give it. By then seen holds what the box showed.
    qtAnswerNextMessageBox(c.press, &seen);
    EXPECT_EQ(messageBox(kNoWindow, "Datei \x84ndern?", c.style), c.answer);
    EXPECT_EQ(seen.text, "Datei ändern?");
    EXPECT_EQ(seen.title, "");
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
  }
}

TEST(QtStart, WithoutADisplayTheStartFailsWithAReasonInsteadOfAborting) {
  // The link is resolved in this process: inside the command, /proc/self would mean the shell that
  // popen starts, or whatever it runs.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  FILE* probe = popen(("'" + self + "' --probe-no-display 2>/dev/null").c_str(), "r");
  ASSERT_NE(probe, nullptr);
  char line[256] = {};
  // The outcome is asserted after pclose, because a failing ASSERT returns at once and would leave
  // the pipe open and the child unreaped.
  const bool read = std::fgets(line, sizeof line, probe) != nullptr;
  EXPECT_EQ(pclose(probe), 0);
  ASSERT_TRUE(read);
  // The leading 0 is startWindowSystem's false printed as a number; the rest of the line is the
  // reason it filled in.
  EXPECT_EQ(std::string(line), "0 no display: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen\n");
}

// The profile is an INI file of QSettings; the program's bytes come back as they were written.
TEST_F(QtBackend, ProfileKeepsTheBytesInTheNamedIniFile) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "numora-qt-profile";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "profile.ini").string();
  driverSetProfileFile(file);
  // The length is given because a string built from the bare literal would end at the first zero
  // byte, after one character. The 16 bytes mix zeros and high bytes with "=", brackets and a line
  // end, which have a meaning of their own in an INI file.
  const std::string record("\x96\0\0\0d\0\0\0\xFF\x01 =[]\r\n", 16);
  ASSERT_TRUE(writeProfileData("Ostrin_3", "settings", record));
  std::string read;
  ASSERT_TRUE(readProfileData("Ostrin_3", "settings", read));
  EXPECT_EQ(read, record);
  EXPECT_FALSE(readProfileData("Ostrin_3", "other", read));
  EXPECT_TRUE(std::filesystem::exists(file));

  driverFailProfileWrites(true);
  EXPECT_FALSE(writeProfileData("Ostrin_3", "settings", "lost"));
  // Writing works again before the old record is read back, so the next check sees what the failed
  // write left behind.
  driverFailProfileWrites(false);
  ASSERT_TRUE(readProfileData("Ostrin_3", "settings", read));
  EXPECT_EQ(read, record) << "a failed write leaves the profile as it was";

  // The parent of this path is the profile file written above. A regular file cannot hold another,
  // so neither folder nor file can be made there.
  const std::string beneathAFile = (folder / "profile.ini" / "profile.ini").string();
  driverSetProfileFile(beneathAFile);
  EXPECT_FALSE(writeProfileData("Ostrin_3", "settings", record)) << "a file that cannot be made";
  std::filesystem::remove_all(folder);
}

// A kill in the middle of a save leaves QSettings' temporary copy (the file's name, a dot, six
// letters) and its lock. They are removed while the lock's process has ended, or the lock is older
// than any save lasts; a lock of a process that runs, as another instance saving now, keeps both.
TEST_F(QtBackend, ProfileLeftoversAreRemovedUnlessTheirSaveMayGoOn) {
  namespace fs = std::filesystem;
  // The process number in the name keeps two runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("numora-qt-leftovers-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string file = (folder / "numora.ini").string();
  driverSetProfileFile(file);
  // The child ends at once, and waitpid reaps it; unreaped, it would remain as a zombie whose
  // number still counts as an existing process. _exit skips the exit handlers and buffered output
  // inherited from the test program.
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  char host[256] = {};
  // One byte less than the buffer is offered, so the last zero stays even if a long name is cut
  // without a terminator.
  gethostname(host, sizeof host - 1);
  const std::string self = fs::read_symlink("/proc/self/exe").filename().string();
  // pid 0 means that no lock is written. ageSeconds sets the lock's modification time back, and
  // removed is the outcome expected for the temporary copy.
  struct Case {
    const char* what;
    pid_t pid;
    std::string program;
    int ageSeconds;
    bool removed;
  };
  const Case cases[] = {
      {"its process has ended", ended, "numora", 0, true},
      {"its process runs", getpid(), self, 0, false},
      {"the number runs again, but the lock is old", getpid(), self, 120, true},
      {"no lock at all", 0, "", 0, true},
  };
  const std::string leftover = file + ".hLcXGO", lock = file + ".lock";
  // Near misses that must survive: endings of five and seven characters instead of six, the
  // profile itself, and a temporary copy that belongs to another INI file.
  const std::vector<std::string> kept = {file + ".notes", file + ".backup1", file, (folder / "other.ini.aBcDeF").string()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : kept) std::ofstream(name) << "[kept]\n";
    std::ofstream(leftover) << "[Ostrin_3]\nsett";
    if (c.pid != 0) {
      // The lock holds process number, program name and host name, one to a line. The unnamed
      // stream closes at the end of this statement, so the text is on disk before utimes sets the
      // time; a later flush would make the lock look new again.
      std::ofstream(lock) << c.pid << "\n" << c.program << "\n" << host << "\n";
      const timeval then[2] = {{time(nullptr) - c.ageSeconds, 0}, {time(nullptr) - c.ageSeconds, 0}};
      utimes(lock.c_str(), then);
    }
    removeProfileLeftovers();
    EXPECT_EQ(fs::exists(leftover), !c.removed);
    // Where no lock was written none may appear; otherwise it shares the fate of the temporary
    // copy.
    EXPECT_EQ(fs::exists(lock), !c.removed && c.pid != 0);
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
    // The running-process case leaves both files in place. Without this the next cases would not
    // start from their own state, above all the last, which needs a folder without a lock.
    fs::remove(lock);
    fs::remove(leftover);
  }
  fs::remove_all(folder);
}

TEST(QtStart, TheUsersProfileLivesInTheConfigurationFolderOfXdgConfigHome) {
  const std::filesystem::path home = std::filesystem::temp_directory_path() / "numora-qt-config";
  std::filesystem::remove_all(home);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The assignment in front of the command holds for the child alone, so the probe writes beneath
  // the temporary folder and this process keeps its environment.
  const std::string command = "XDG_CONFIG_HOME='" + home.string() + "' '" + self + "' --probe-profile 2>/dev/null";
  FILE* probe = popen(command.c_str(), "r");
  ASSERT_NE(probe, nullptr);
  char line[64] = {};
  const bool read = std::fgets(line, sizeof line, probe) != nullptr;
  EXPECT_EQ(pclose(probe), 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(std::string(line), "written read\n");
  EXPECT_TRUE(std::filesystem::exists(home / "numora" / "numora.ini"));
  std::filesystem::remove_all(home);
}

// The icon is built into the program as decoded pixels: each size of desktop/icons up to 64 pixels,
// the same pixels as the file.
TEST_F(QtBackend, WindowIconHasEverySmallSizeOfTheIconFolderWithItsPixels) {
  // The expected sizes come from the folder, so a small icon added there is demanded of the
  // program without a change here.
  std::vector<int> expected;
  for (const auto& entry : std::filesystem::directory_iterator(NUMORA_ICON_FOLDER)) {
    const std::string name = entry.path().filename().string();
    const int size = std::atoi(name.c_str() + std::string("numora-").size());
    if (name.rfind("numora-", 0) != 0 || size > 64) continue;
    expected.push_back(size);
    EXPECT_TRUE(qtWindowIconShowsFile(entry.path().string())) << name;
  }
  // A directory is listed in no particular order, so both lists are sorted before they are
  // compared.
  std::sort(expected.begin(), expected.end());
  std::vector<int> sizes = qtWindowIconSizes();
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, expected);
  // If no file name matched, two empty lists could be equal; this keeps the test from passing on
  // nothing.
  EXPECT_GE(expected.size(), 4u);
}
