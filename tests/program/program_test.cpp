// The real program, started as a user starts it, on the offscreen platform: how it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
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

extern char** environ;

namespace {

std::string fileContent(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Program : public ::testing::Test {
 protected:
  std::string folder;

  void SetUp() override {
    char made[] = "/tmp/numora-program-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    folder = made;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Starts numora in the folder, with the folder as its configuration folder.
  pid_t start(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
    arguments.insert(arguments.begin(), NUMORA_BINARY);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = environment;
    env.push_back("XDG_CONFIG_HOME=" + folder);
    env.push_back("HOME=" + folder);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, NUMORA_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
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

  // The exit status, or -1 when it did not end within a few seconds.
  static int waitForEnd(pid_t pid) {
    for (int i = 0; i < 200; ++i) {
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
    EXPECT_NE(fileContent(folder + "/HISTORY.TXT").find("Ostrin last 20 formulas"), std::string::npos) << signal;
    EXPECT_NE(fileContent(folder + "/numora/numora.ini").find("[Ostrin_3]"), std::string::npos) << signal;
  }
}

TEST_F(Program, WithoutADisplayItSaysSoAndEnds) {
  const pid_t pid = start({}, {});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(waitForEnd(pid), 1);
}
