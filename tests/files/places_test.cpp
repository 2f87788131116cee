// Where the program's files are: the user's folders from the environment's values, and the order
// in which the help file is searched for.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/places.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the record, and puts back what was there.
struct ScopedVariable {
  std::string name;
  bool had = false;
  std::string before;
  ScopedVariable(const char* variable, const std::string& value) : name(variable) {
    if (const char* old = getenv(variable)) had = true, before = old;
    setenv(variable, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (had) setenv(name.c_str(), before.c_str(), 1);
    else unsetenv(name.c_str());
  }
};

}  // namespace

TEST(Places, TheUsersFoldersFollowTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* data;
    const char* state;
  } const cases[] = {
      {"/x", "/home/u", "/x/numora", "/x/numora"},
      {nullptr, "/home/u", "/home/u/.local/share/numora", "/home/u/.local/state/numora"},
      {"relative", "/home/u", "/home/u/.local/share/numora", "/home/u/.local/state/numora"},
      {"", "/home/u", "/home/u/.local/share/numora", "/home/u/.local/state/numora"},
      {nullptr, "not/absolute", "", "not/absolute/.local/state/numora"},
      {nullptr, nullptr, "", "./.local/state/numora"},
      {nullptr, "", "", "./.local/state/numora"},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.xdg ? c.xdg : "(unset)") + ", " + (c.home ? c.home : "(unset)");
    EXPECT_EQ(userDataFolder(c.xdg, c.home), c.data) << where;
    EXPECT_EQ(userStateFolder(c.xdg, c.home), c.state) << where;
  }
  EXPECT_EQ(userProfileFile("/c", "/home/u"), "/c/numora/numora.ini");
  EXPECT_EQ(userProfileFile("", "/home/u"), "/home/u/.config/numora/numora.ini");
  EXPECT_EQ(userProfileFile(nullptr, "/home/u"), "/home/u/.config/numora/numora.ini");
}

TEST(Places, TheCrashReportIsInTheStateFolder) {
  ScopedVariable state("XDG_STATE_HOME", "/var/tmp/state");
  EXPECT_EQ(crashReportPath(), "/var/tmp/state/numora/crash-report.txt");
}

// The user's data folder comes before the system's folders, and those in their order; a folder
// that holds the name as something other than a regular file is passed over.
TEST(Places, TheHelpFileIsTheFirstFoundInTheSearchOrder) {
  char made[] = "/tmp/numora-places-XXXXXX";
  ASSERT_NE(mkdtemp(made), nullptr);
  const std::string root = made;
  const std::string name = "places-test.HLP";  // not beside the test program
  for (const char* folder : {"/user/numora", "/first/numora", "/second/numora"}) fs::create_directories(root + folder);
  const auto put = [&](const char* folder, const char* text) { std::ofstream(root + folder + "/" + name) << text; };
  ScopedVariable dataHome("XDG_DATA_HOME", root + "/user");
  ScopedVariable dataDirs("XDG_DATA_DIRS", root + "/none:" + root + "/first:" + root + "/second");
  std::string text;

  EXPECT_FALSE(readHelpFile(name, text));
  EXPECT_TRUE(text.empty());
  put("/second/numora", "second");
  ASSERT_TRUE(readHelpFile(name, text));
  EXPECT_EQ(text, "second");
  fs::create_directory(root + "/first/numora/" + name);  // a folder of that name
  ASSERT_EQ(mkfifo((root + "/user/numora/" + name).c_str(), 0600), 0);  // a FIFO: never waited on
  ASSERT_TRUE(readHelpFile(name, text));
  EXPECT_EQ(text, "second");
  fs::remove(root + "/first/numora/" + name);
  put("/first/numora", "first");
  ASSERT_TRUE(readHelpFile(name, text));
  EXPECT_EQ(text, "first");
  fs::remove(root + "/user/numora/" + name);
  put("/user/numora", "user");
  ASSERT_TRUE(readHelpFile(name, text));
  EXPECT_EQ(text, "user");

  std::error_code ignored;
  fs::remove_all(root, ignored);
}
