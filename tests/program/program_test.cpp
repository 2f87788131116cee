// The real program, started as a user starts it, on the offscreen platform: how it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "numora_version.h"
#include "tests/whole_file.h"

namespace {

constexpr uid_t kPlainUser = 65534;  // nobody: permissions hold for this user, not for root

void writeFile(const std::string& name, const std::string& content) { std::ofstream(name, std::ios::binary) << content; }

mode_t modeOf(const std::string& name) {
  struct stat st {};
  return lstat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

const char* const kHeader = "Ostrin last 20 formulas (History list). Do not change while Ostrin is running.\r\n";

// The program's own lines of what it said on standard error (Qt may add lines of its own).
std::string ownLines(const std::string& said) {
  std::string own;
  for (std::size_t at = 0; at < said.size();) {
    std::size_t end = said.find('\n', at);
    end = end == std::string::npos ? said.size() : end + 1;
    if (said.compare(at, 8, "numora: ") == 0) own += said.substr(at, end - at);
    at = end;
  }
  return own;
}

// How the program is started beyond its arguments and environment.
struct Start {
  bool asPlainUser = false;  // as root: as nobody, the folder and its files given to nobody
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

class Program : public ::testing::Test {
 protected:
  std::string folder;
  std::string standardOutput;  // a file for what the program prints; empty: the test's own
  std::string standardError;   // a file for what it says on standard error; empty: nowhere

  void SetUp() override {
    char made[] = "/tmp/numora-program-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    folder = made;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Starts numora in the folder, with the folder as its configuration folder and its home.
  pid_t start(std::vector<std::string> arguments, const std::vector<std::string>& environment,
              const Start& how = Start{}) {
    arguments.insert(arguments.begin(), NUMORA_BINARY);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment;
    env.push_back("XDG_CONFIG_HOME=" + folder);
    env.push_back("HOME=" + folder);
    for (const char* inherited : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
      if (const char* value = std::getenv(inherited)) env.push_back(std::string(inherited) + "=" + value);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const bool drop = how.asPlainUser && geteuid() == 0;
    if (drop) {
      chown(folder.c_str(), kPlainUser, kPlainUser);
      for (const auto& entry : std::filesystem::directory_iterator(folder))
        lchown(entry.path().c_str(), kPlainUser, kPlainUser);
    }
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int null = open("/dev/null", O_WRONLY);
    dup2(standardError.empty() ? null : open(standardError.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), 2);
    if (!standardOutput.empty()) dup2(open(standardOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
    const rlimit limit{how.fileSizeLimit, RLIM_INFINITY};
    if (chdir(folder.c_str()) != 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    if (drop && (setgid(kPlainUser) != 0 || setuid(kPlainUser) != 0)) _exit(127);
    execve(NUMORA_BINARY, argv.data(), envp.data());
    _exit(127);
  }

  // Starts it offscreen and waits until it takes termination signals.
  pid_t startOffscreen(std::vector<std::string> arguments, const Start& how = Start{}) {
    const pid_t pid = start(std::move(arguments), {"QT_QPA_PLATFORM=offscreen"}, how);
    if (pid > 0 && !catches(pid, SIGTERM)) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return -1;
    }
    return pid;
  }

  // Waits until the program catches the signal, at most a few seconds: from then on it is its own
  // handler that receives it, whatever the program is doing at that moment.
  static bool catches(pid_t pid, int signal) {
    for (int i = 0; i < 200; ++i) {
      std::ifstream status("/proc/" + std::to_string(pid) + "/status");
      std::string line;
      while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
        if (caught & (1ULL << (signal - 1))) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

  // Waits until the program's main thread waits for events in its event loop (in poll) at two looks
  // in a row, at most a few seconds: what it had to show before it waits, a message box or the
  // main window, is up then.
  static bool waitsForEvents(pid_t pid) {
    int idle = 0;
    for (int i = 0; i < 200 && idle < 2; ++i) {
      std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
      std::string number;  // the system call it is in, or "running"
      in >> number;
      idle = isPoll(number) ? idle + 1 : 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return idle >= 2;
  }
  static bool isPoll(const std::string& number) {
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
    const long call = std::stol(number);
#ifdef SYS_poll
    if (call == SYS_poll) return true;
#endif
    return call == SYS_ppoll;
  }

  // The exit status, -2 when a signal ended it, or -1 when it did not end within `seconds`.
  static int waitForEnd(pid_t pid, int seconds = 10) {
    for (int i = 0; i < seconds * 20; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
  }
};

}  // namespace

// A plain kill or a hang-up, as a desktop sends them at logout, ends it as its close does.
TEST_F(Program, TerminationSignalsEndItAsItsCloseDoes) {
  for (int signal : {SIGTERM, SIGHUP}) {
    std::filesystem::remove(folder + "/HISTORY.TXT");
    const pid_t pid = start({"autoclip", "input:[kept] 6*7"}, {"QT_QPA_PLATFORM=offscreen"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(catches(pid, signal));
    kill(pid, signal);
    EXPECT_EQ(waitForEnd(pid), 0) << signal;
    EXPECT_NE(wholeFile(folder + "/HISTORY.TXT").find("Ostrin last 20 formulas"), std::string::npos) << signal;
    EXPECT_NE(wholeFile(folder + "/numora/numora.ini").find("[Ostrin_3]"), std::string::npos) << signal;
  }
}

TEST_F(Program, WithoutADisplayItSaysSoAndEnds) {
  const pid_t pid = start({}, {});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(waitForEnd(pid), 1);
}

// A folder where the history file should be (or where the command line names it) is no file: the
// program starts with an empty list, ends normally and leaves the folder alone.
TEST_F(Program, AFolderForAHistoryFileIsNoFile) {
  for (const std::string name : {"HISTORY.TXT", "mine.txt"}) {
    std::filesystem::create_directory(folder + "/" + name);
    const pid_t pid = startOffscreen({name == "mine.txt" ? name : "autoclip"});
    ASSERT_GT(pid, 0) << name;
    kill(pid, SIGTERM);
    EXPECT_EQ(waitForEnd(pid), 0) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/" + name)) << name;
    std::filesystem::remove(folder + "/" + name);
  }
}

// A link planted where a save once put its temporary file is not written through.
TEST_F(Program, APlantedTemporaryLinkLeavesItsTargetAlone) {
  writeFile(folder + "/victim", "the victim's own file\n");
  std::filesystem::create_symlink(folder + "/victim", folder + "/HISTORY.TXT.new");
  const pid_t pid = startOffscreen({});
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  EXPECT_EQ(waitForEnd(pid), 0);
  EXPECT_EQ(wholeFile(folder + "/victim"), "the victim's own file\n");
  EXPECT_EQ(wholeFile(folder + "/HISTORY.TXT"), kHeader);
}

// A history file the user cannot read, or may not write, is left as it is: mode and content. A
// kill ends the program, so it says so on standard error, and what it read goes into a new file
// in the state folder.
TEST_F(Program, AHistoryFileItCannotReadOrWriteIsUnchanged) {
  const std::string history = folder + "/HISTORY.TXT";
  const std::string state = folder + "/.local/state/numora";
  const std::string kept = std::string(kHeader) + "[kept] 6*7\r\n";
  standardError = folder + "/../" + std::filesystem::path(folder).filename().string() + ".err";
  for (mode_t mode : {0000, 0444}) {
    std::filesystem::remove_all(folder + "/.local");
    writeFile(history, kept);
    chmod(history.c_str(), mode);
    const pid_t pid = startOffscreen({}, Start{.asPlainUser = true});
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    EXPECT_EQ(waitForEnd(pid), 0) << std::oct << mode;
    EXPECT_EQ(modeOf(history), mode);
    EXPECT_EQ(wholeFile(history), kept) << std::oct << mode;  // read as root here
    const std::string said = ownLines(wholeFile(standardError));
    EXPECT_EQ(said.rfind("numora: \"HISTORY.TXT\" could not be saved: permission denied.", 0), 0u) << said;
    std::vector<std::string> fallbacks;
    if (std::filesystem::is_directory(state))
      for (const auto& entry : std::filesystem::directory_iterator(state)) fallbacks.push_back(entry.path().string());
    if (mode == 0000) {
      EXPECT_EQ(said.find(" kept in "), std::string::npos) << said;  // nothing was read, nothing added
      EXPECT_TRUE(fallbacks.empty());
      continue;
    }
    ASSERT_EQ(fallbacks.size(), 1u);
    EXPECT_EQ(said, "numora: \"HISTORY.TXT\" could not be saved: permission denied. The entries of this session "
                    "are kept in \"" + fallbacks[0] + "\".\n");
    EXPECT_EQ(wholeFile(fallbacks[0]), kept);
  }
  std::filesystem::remove(standardError);
}

// A kill while a message box is open (a bad argument's, before the main window) answers the box
// and ends the program as its close does.
TEST_F(Program, AKillWhileABoxIsOpenEndsIt) {
  for (int signal : {SIGTERM, SIGHUP}) {
    std::filesystem::remove(folder + "/HISTORY.TXT");
    const pid_t pid = startOffscreen({"bogus", "also-bogus"});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitsForEvents(pid)) << "the box is up";
    kill(pid, signal);
    EXPECT_EQ(waitForEnd(pid, 2), 0) << signal;
    EXPECT_EQ(wholeFile(folder + "/HISTORY.TXT"), kHeader) << signal;
  }
}

// Ctrl-C in the terminal ends it as a kill does, saving what its close saves.
TEST_F(Program, CtrlCEndsItAsItsCloseDoes) {
  const pid_t pid = startOffscreen({});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(catches(pid, SIGINT));
  kill(pid, SIGINT);
  EXPECT_EQ(waitForEnd(pid), 0);
  EXPECT_EQ(wholeFile(folder + "/HISTORY.TXT"), kHeader);
}

// The crash guard (for a bad memory access as for an abort) keeps its report before it asks; a
// kill then answers its question, and the program ends as the crash guard ends it.
TEST_F(Program, TheCrashGuardKeepsItsReportBeforeItAsks) {
  const std::string report = folder + "/.local/state/numora/crash-report.txt";
  for (int fault : {SIGSEGV, SIGABRT}) {
    std::filesystem::remove(report);
    const pid_t pid = startOffscreen({});
    ASSERT_GT(pid, 0);
    // a fault comes from the calculation, so it comes once the window runs: the handler of the
    // termination signals is the last thing the start installs, then the event loop runs
    ASSERT_TRUE(catches(pid, fault));
    ASSERT_TRUE(catches(pid, SIGTERM));
    ASSERT_TRUE(waitsForEvents(pid));
    kill(pid, fault);
    // the formula it holds depends on how far the start had come; the report is whole once it
    // names the program
    std::string kept;
    for (int i = 0; i < 100 && kept.find(std::string("\r\nNumora ") + kNumoraVersion + " OS/2") == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      kept = wholeFile(report);
    }
    EXPECT_NE(kept.find(std::string("\r\nNumora ") + kNumoraVersion + " OS/2"), std::string::npos) << fault;
    kill(pid, SIGTERM);
    EXPECT_EQ(waitForEnd(pid, 2), 1) << fault;
    EXPECT_FALSE(std::filesystem::exists(folder + "/HISTORY.TXT")) << fault;  // a crash saves nothing
  }
}

// A file-size limit that the save runs into fails the save, which leaves the old file whole and
// nothing beside it; the program ends normally.
TEST_F(Program, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
  std::string kept = kHeader;
  for (int i = 0; i < 20; ++i) kept += "[n" + std::to_string(i) + "] " + std::string(100, '1') + "\r\n";
  writeFile(folder + "/HISTORY.TXT", kept);
  standardError = folder + "/../" + std::filesystem::path(folder).filename().string() + ".err";
  const pid_t pid = startOffscreen({}, Start{.fileSizeLimit = 1024});
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  EXPECT_EQ(waitForEnd(pid), 0);
  EXPECT_EQ(wholeFile(folder + "/HISTORY.TXT"), kept);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 3u);  // the history file, the configuration folder and the state folder
  // the same limit stops the fallback: nothing is left of it, and the line says so
  EXPECT_TRUE(std::filesystem::is_empty(folder + "/.local/state/numora"));
  EXPECT_EQ(ownLines(wholeFile(standardError)),
            "numora: \"HISTORY.TXT\" could not be saved: the file size limit is reached. Nor could the entries of "
            "this session be kept in \"" + folder + "/.local/state/numora\": the file size limit is reached.\n");
  std::filesystem::remove(standardError);
}

// --help and --version print and end before any window, with or without a display; the usage
// names every argument the program takes.
TEST_F(Program, HelpAndVersionPrintWithoutADisplay) {
  const std::string output = folder + "/out.txt";
  standardOutput = output;
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--version"}, {"deutsch", "--version"}, {"--help"}, {"bogus", "--help", "--version"}}) {
    const pid_t pid = start(arguments, {});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(waitForEnd(pid), 0) << arguments.back();
    const std::string printed = wholeFile(output);
    if (arguments.back() == "--version" && arguments.front() != "bogus") {
      EXPECT_EQ(printed, std::string("numora ") + kNumoraVersion + "\n");
      continue;
    }
    EXPECT_EQ(printed.rfind("Usage: numora [ARGUMENT...]\n", 0), 0u);
    for (const char* named : {"deutsch", "DEUTSCH", "Deutsch", "maximized", "noautoclip", "iconized", "autoclip",
                              "clipvar", "noclipvar", "small", "big", "degree", "radial", "input:", "color:",
                              ".TXT", ".txt", ".OSR", ".osr", "0 to 16", "\"normal (dot)\"", "\"/60 hour min sec\"",
                              "--in-data-folder", "--version", "HISTORY.TXT", "numora.ini"})
      EXPECT_NE(printed.find(named), std::string::npos) << named;
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/HISTORY.TXT"));
}

// Started from the menu, the history file goes to the user's data folder, made when missing.
TEST_F(Program, TheMenuStartWorksInTheDataFolder) {
  for (const std::string& dataHome : {folder + "/data", std::string("relative/ignored")}) {
    std::filesystem::remove_all(folder + "/data");
    std::filesystem::remove_all(folder + "/.local");
    const pid_t pid = start({"--in-data-folder", "input:1+2"}, {"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + dataHome});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(catches(pid, SIGTERM));
    kill(pid, SIGTERM);
    EXPECT_EQ(waitForEnd(pid), 0);
    const std::string expected = dataHome[0] == '/' ? dataHome + "/numora" : folder + "/.local/share/numora";
    EXPECT_NE(wholeFile(expected + "/HISTORY.TXT").find("Ostrin last 20 formulas"), std::string::npos) << expected;
    EXPECT_FALSE(std::filesystem::exists(folder + "/HISTORY.TXT"));
  }
}

// A kill in the middle of the profile's save left QSettings' temporary copy and its lock in the
// configuration folder; the next start removes both, and the end saves the profile as usual.
TEST_F(Program, ProfileLeftoversOfAKilledSaveAreRemovedAtStart) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  const std::string config = folder + "/numora";
  std::filesystem::create_directories(config);
  writeFile(config + "/numora.ini.lock", std::to_string(ended) + "\nnumora\n" + host + "\n");
  writeFile(config + "/numora.ini.QxTrwa", "[Ostrin_3]\nsettings=@ByteArray(\\x96");
  writeFile(config + "/numora.ini.notes", "the user's own");
  const pid_t pid = startOffscreen({});
  ASSERT_GT(pid, 0);
  kill(pid, SIGTERM);
  EXPECT_EQ(waitForEnd(pid), 0);
  EXPECT_FALSE(std::filesystem::exists(config + "/numora.ini.lock"));
  EXPECT_FALSE(std::filesystem::exists(config + "/numora.ini.QxTrwa"));
  EXPECT_EQ(wholeFile(config + "/numora.ini.notes"), "the user's own");
  EXPECT_NE(wholeFile(config + "/numora.ini").find("[Ostrin_3]"), std::string::npos);
}
