// A save the end cannot make is told once, with the file's name and the reason; the history's
// entries then go into a new file in the state folder, which the message names.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "scenario.h"
#include "files/colour_file.h"
#include "window/main_window_state.h"
#include "tests/whole_file.h"

namespace {

namespace fs = std::filesystem;
const char* const kHeader = "Ostrin last 20 formulas (History list). Do not change while Ostrin is running.\r\n";

// The files the history's fallback left in the state folder (the scenario's own folder/numora).
std::vector<std::string> fallbackFiles(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder + "/numora"))
    if (entry.path().filename().string().rfind("history-", 0) == 0) found.push_back(entry.path().string());
  return found;
}

void finishFormula(Window w, const std::string& formula) {
  driverType(w, FormulaField, formula);
  driverClick(w, AllClearButton);
}

}  // namespace

// The history's folder has gone: the end says so, in the language in force, and keeps the list in
// a file of its own that the message names; a second such end makes a second file.
TEST_F(Scenario, AHistorySaveThatFailsKeepsTheEntriesInTheStateFolder) {
  struct Case {
    std::vector<std::string> arguments;
    const char* reason;
    const char* kept;
  };
  const Case cases[] = {
      {{"gone/mine.txt"}, ": its folder does not exist.", " The entries of this session are kept in \""},
      {{"deutsch", "gone/mine.txt"}, ": ihr Ordner existiert nicht.", " Die Eintr\x84ge dieser Sitzung stehen in \""},
  };
  std::size_t files = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    driverReset();
    EXPECT_EQ(run(c.arguments, [](Window w) { finishFormula(w, "[kept] 6*7"); }), 0);
    ASSERT_EQ(driverMessageBoxes().size(), 1u);
    const std::string& shown = driverMessageBoxes()[0].text;
    EXPECT_EQ(shown.rfind("\"gone/mine.txt\"", 0), 0u) << shown;
    EXPECT_NE(shown.find(c.reason), std::string::npos) << shown;
    const std::vector<std::string> kept = fallbackFiles(folder);
    ASSERT_EQ(kept.size(), ++files);
    const std::string newest = shown.substr(shown.find(c.kept) + std::string(c.kept).size());
    ASSERT_EQ(newest.substr(newest.size() - 2), "\".");
    const std::string keptIn = newest.substr(0, newest.size() - 2);
    EXPECT_EQ(wholeFile(keptIn).substr(wholeFile(keptIn).find("\r\n") + 2), "[kept] 6*7\r\n") << keptIn;
    struct stat st {};
    ASSERT_EQ(stat(keptIn.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, geteuid());
  }
  EXPECT_FALSE(fs::exists("gone"));
}

// When the fallback cannot be made either, the message says where it was to go and why; a list
// with nothing to keep makes no file.
TEST_F(Scenario, AFallbackThatFailsToo) {
  std::ofstream("state") << "a file where the state folder would be";
  setenv("XDG_STATE_HOME", (folder + "/state").c_str(), 1);
  run({"gone/mine.txt"}, [](Window w) { finishFormula(w, "1+1"); });
  ASSERT_EQ(driverMessageBoxes().size(), 1u);
  EXPECT_NE(driverMessageBoxes()[0].text.find(" Nor could the entries of this session be kept in \"" + folder +
                                              "/state/numora\": its folder does not exist."),
            std::string::npos)
      << driverMessageBoxes()[0].text;
  setenv("XDG_STATE_HOME", folder.c_str(), 1);
  driverReset();
  run({"gone/mine.txt"}, [](Window) {});
  ASSERT_EQ(driverMessageBoxes().size(), 1u);
  EXPECT_EQ(driverMessageBoxes()[0].text, "\"gone/mine.txt\" could not be saved: its folder does not exist.");
  EXPECT_TRUE(fallbackFiles(folder).empty());
}

// A colour file that cannot be written back is told of, with its name and the reason; the run
// saves the rest as usual.
TEST_F(Scenario, AColourSaveThatFailsSaysSo) {
  run({"color:gone/scheme.col"}, [](Window w) {
    driverScriptMenuChoice(MenuBackground);
    driverScriptColourChoice(0x123456);
    driverOpenMenu(w, Digit7Button);
    driverTick(w, kMainTimer);
    finishFormula(w, "2+2");
  });
  ASSERT_EQ(driverMessageBoxes().size(), 1u);
  EXPECT_EQ(driverMessageBoxes()[0].text, "\"gone/scheme.col\" could not be saved: its folder does not exist.");
  EXPECT_EQ(wholeFile("HISTORY.TXT"), std::string(kHeader) + "2+2\r\n");
}

// A HISTORY.TXT that another user put into a shared sticky folder, open to all, is neither read
// (its entries do not reach the list, its default formula not the fields) nor written; the
// session's entries go to the user's own fallback file.
TEST_F(Scenario, APlantedHistoryOfAnotherUserIsNotRead) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's file needs root";
  fs::create_directory("shared");
  chmod("shared", 01777);
  const std::string planted = std::string(kHeader) + "[default] 666\r\n[planted] 13*13\r\n";
  std::ofstream("shared/HISTORY.TXT", std::ios::binary) << planted;
  chmod("shared/HISTORY.TXT", 0666);
  ASSERT_EQ(chown("shared/HISTORY.TXT", 65534, 65534), 0);
  run({"shared/HISTORY.TXT"}, [](Window w) {
    EXPECT_EQ(text(w, FormulaField), "");
    driverType(w, FormulaField, "[planted]");
    EXPECT_EQ(text(w, FormulaField), "[planted]");
    setWindowText(w, FormulaField, "");
    finishFormula(w, "[mine] 2*21");
  });
  EXPECT_EQ(wholeFile("shared/HISTORY.TXT"), planted);
  ASSERT_EQ(driverMessageBoxes().size(), 1u);
  EXPECT_EQ(driverMessageBoxes()[0].text.rfind("\"shared/HISTORY.TXT\" could not be saved: it belongs to another user.", 0), 0u)
      << driverMessageBoxes()[0].text;
  const std::vector<std::string> kept = fallbackFiles(folder);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(driverMessageBoxes()[0].text.find(kept[0]), std::string::npos);
  EXPECT_EQ(wholeFile(kept[0]), std::string(kHeader) + "[mine] 2*21\r\n");
}
