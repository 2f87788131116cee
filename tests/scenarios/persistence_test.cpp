#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/engine_state.h"
#include "frame/settings.h"
#include "platform/profile.h"
#include "present/output_formats.h"
#include "scenario.h"
#include "window/history.h"
#include "window/main_window_state.h"
#include "tests/whole_file.h"

namespace {

void writeFile(const std::string& name, const std::string& content) {
  std::ofstream out(name, std::ios::binary);
  out << content;
}

const char* const kHeader = "Ostrin last 20 formulas (History list). Do not change while Ostrin is running.\r\n";

}  // namespace

TEST_F(Scenario, NamedFormulaSurvivesARestart) {
  run({}, [](Window w) {
    driverType(w, XField, "2");
    driverType(w, FormulaField, "[circle] Pi*X^2");
    EXPECT_EQ(text(w, ResultField), "12.5664");
    driverClick(w, AllClearButton);  // AC
  });
  EXPECT_EQ(wholeFile("HISTORY.TXT"), std::string(kHeader) + "[circle] Pi*X^2; X=2\r\n");
  run({}, [](Window w) {
    driverType(w, FormulaField, "[circle]");
    EXPECT_EQ(text(w, FormulaField), "[circle] Pi*X^2");
    EXPECT_EQ(text(w, XField), "2");
    EXPECT_EQ(text(w, ResultField), "12.5664");
  });
}

TEST_F(Scenario, HistoryKeepsEveryNamedFormulaAndTheLastTwenty) {
  run({}, [](Window w) {
    for (int i = 1; i <= 25; ++i) {
      driverType(w, FormulaField, std::to_string(i));
      driverClick(w, AllClearButton);
      if (i % 10 == 0) {
        driverType(w, FormulaField, "[n" + std::to_string(i) + "] " + std::to_string(i));
        driverClick(w, AllClearButton);
      }
    }
  });
  std::string expected = kHeader;
  expected += "[n10] 10\r\n[n20] 20\r\n";
  for (int i = 6; i <= 25; ++i) expected += std::to_string(i) + "\r\n";
  EXPECT_EQ(wholeFile("HISTORY.TXT"), expected);
}

TEST_F(Scenario, DefaultFormulaFillsTheFieldsAtStart) {
  writeFile("HISTORY.TXT", std::string(kHeader) + "[default] 6*7; X=1\r\n");
  run({}, [](Window w) {
    EXPECT_EQ(text(w, FormulaField), "6*7");
    EXPECT_EQ(text(w, XField), "1");
    EXPECT_EQ(text(w, ResultField), "42.0000");
  });
}

TEST_F(Scenario, HistoryListShowsTheEntriesOfOneKind) {
  writeFile("HISTORY.TXT", std::string(kHeader) + "1+1\r\n[two] 2\r\n3*3\r\n\r\n[four] 2*2\r\n");
  run({}, [](Window w) {
    driverClick(w, CommentsButton);
    ASSERT_TRUE(isVisible(w, HistoryList));
    EXPECT_FALSE(isVisible(w, PlusButton));   // the keypad is covered
    EXPECT_TRUE(isVisible(w, Digit1Button));  // but not its left column
    ASSERT_EQ(listItemCount(w, HistoryList), 2);
    EXPECT_EQ(listItemText(w, HistoryList, 1), "[four] 2*2");
    driverClick(w, HistoryFormulasButton);  // a second press hides the list
    EXPECT_FALSE(isVisible(w, HistoryList));
    EXPECT_TRUE(isVisible(w, PlusButton));
    driverClick(w, HistoryFormulasButton);
    ASSERT_EQ(listItemCount(w, HistoryList), 2);
    driverChooseListEntry(w, HistoryList, 1);
    EXPECT_EQ(text(w, FormulaField), "3*3");
    EXPECT_EQ(text(w, ResultField), "9.0000");
    EXPECT_FALSE(isVisible(w, HistoryList));
  });
}

// Damaged files load without harm: no header, empty lines, very long lines, every byte, CR alone.
TEST_F(Scenario, DamagedHistoryFilesLoadWithoutHarm) {
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  const std::string content = "[first] 1\r\n\r\n\n" + std::string(10000, '7') + "\r\n" + every + "\r\n[cr] 5\r[last] 6";
  writeFile("HISTORY.TXT", content);
  run({}, [](Window w) {
    // the first line is taken for the header and lost
    driverType(w, FormulaField, "[first]");
    EXPECT_EQ(text(w, StatusLine), "   ");
    driverKey(w, FormulaField, Key::End);
    for (int i = 0; i < 7; ++i) driverKey(w, FormulaField, Key::Backspace);
    driverType(w, FormulaField, "[cr]");
    EXPECT_EQ(text(w, FormulaField), "[cr] 5");
    driverClick(w, HistoryFormulasButton);
    EXPECT_GE(listItemCount(w, HistoryList), 3);  // 10,000 digits come back as pieces of 7,499
    EXPECT_EQ(listItemText(w, HistoryList, 0).size(), 7499u);
    EXPECT_EQ(listItemText(w, HistoryList, 1).size(), 10000u - 7499u);
  });
  const std::string saved = wholeFile("HISTORY.TXT");
  EXPECT_EQ(saved.rfind(kHeader, 0), 0u);
  EXPECT_NE(saved.find("[cr] 5\r\n[last] 6\r\n"), std::string::npos);
}

// A link planted where a save once put its temporary file, by another user of a shared folder,
// is not written through: the file it points to stays as it was.
TEST_F(Scenario, APlantedTemporaryLinkIsNotWrittenThrough) {
  writeFile("victim", "the victim's own file\n");
  writeFile("HISTORY.TXT", std::string(kHeader) + "[keep] 1\r\n");
  std::filesystem::create_symlink("victim", "HISTORY.TXT.new");
  run({}, [](Window w) {
    driverType(w, FormulaField, "2+2");
    driverClick(w, AllClearButton);
  });
  EXPECT_EQ(wholeFile("victim"), "the victim's own file\n");
  EXPECT_EQ(wholeFile("HISTORY.TXT"), std::string(kHeader) + "[keep] 1\r\n2+2\r\n");
}

// What is there but is no readable file (a folder, a FIFO, a device) starts an empty list, and it
// is left as it was at the end.
TEST_F(Scenario, AHistoryFileThatCannotBeReadIsKept) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string name;
    fs::file_type type;
  };
  const Case cases[] = {
      {"folder", {}, "HISTORY.TXT", fs::file_type::directory},
      {"named folder", {"mine.txt"}, "mine.txt", fs::file_type::directory},
      {"FIFO", {}, "HISTORY.TXT", fs::file_type::fifo},
      {"device", {}, "HISTORY.TXT", fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    if (c.type == fs::file_type::directory) fs::create_directory(c.name);
    if (c.type == fs::file_type::fifo) {
      ASSERT_EQ(mkfifo(c.name.c_str(), 0600), 0);
    }
    if (c.type == fs::file_type::symlink) fs::create_symlink("/dev/zero", c.name);
    EXPECT_EQ(run(c.arguments,
                  [](Window w) {
                    driverType(w, FormulaField, "2+2");
                    driverClick(w, AllClearButton);
                    driverClick(w, HistoryFormulasButton);
                    EXPECT_EQ(listItemCount(w, HistoryList), 1);
                  }),
              0)
        << c.what;
    EXPECT_EQ(fs::symlink_status(c.name).type(), c.type) << c.what;
    EXPECT_FALSE(fs::exists("HISTORY.TXT") && c.name != "HISTORY.TXT") << c.what;
    fs::remove(c.name);
  }
}

// The user's own link is read and saved through to its target; the saved file keeps its mode.
TEST_F(Scenario, TheUsersOwnLinkIsSavedThrough) {
  std::filesystem::create_directory("kept");
  writeFile("kept/history.txt", std::string(kHeader) + "[mine] 6*7\r\n");
  chmod("kept/history.txt", 0600);
  std::filesystem::create_symlink("kept/history.txt", "HISTORY.TXT");
  run({}, [](Window w) {
    driverType(w, FormulaField, "2+2");
    driverClick(w, AllClearButton);
  });
  EXPECT_TRUE(std::filesystem::is_symlink("HISTORY.TXT"));
  EXPECT_EQ(wholeFile("kept/history.txt"), std::string(kHeader) + "[mine] 6*7\r\n2+2\r\n");
  struct stat st {};
  ASSERT_EQ(stat("kept/history.txt", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A HISTORY.TXT link planted by another user in a shared folder is not read: a private file of the
// user it points to does not end up in a history file others can read.
TEST_F(Scenario, AnotherUsersHistoryLinkIsNotRead) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
  writeFile("private", "header\r\n[secret] 1234\r\n");
  chmod("private", 0600);
  std::filesystem::create_symlink(folder + "/private", "HISTORY.TXT");
  ASSERT_EQ(lchown("HISTORY.TXT", 65534, 65534), 0);
  run({}, [](Window w) {
    driverType(w, FormulaField, "[secret]");
    EXPECT_EQ(text(w, FormulaField), "[secret]");
    driverClick(w, AllClearButton);
  });
  EXPECT_EQ(wholeFile("private"), "header\r\n[secret] 1234\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink("HISTORY.TXT"));
}

// A named formula is one line of the file, and one entry again after a restart, up to the
// formula field's room.
TEST_F(Scenario, ALongNamedFormulaSurvivesARestartWhole) {
  std::string formula = "[long] 1";
  while (formula.size() < 2000) formula += "+1";
  run({}, [&formula](Window w) {
    driverType(w, FormulaField, formula);
    driverClick(w, AllClearButton);
  });
  run({}, [&formula](Window w) {
    driverType(w, FormulaField, "[long]");
    EXPECT_EQ(text(w, FormulaField), formula);
    driverClick(w, HistoryFormulasButton);
    EXPECT_EQ(listItemCount(w, HistoryList), 0);
  });
}

// A save cut short by a kill left its temporary file behind; the next start removes it.
TEST_F(Scenario, LeftoversOfAKilledSaveAreRemoved) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string leftover = ".HISTORY.TXT." + std::to_string(ended) + "-00112233445566ff";
  writeFile(leftover, std::string(kHeader) + "half a sa");
  run({}, [](Window) {});
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_EQ(wholeFile("HISTORY.TXT"), kHeader);
}

TEST_F(Scenario, SettingsSurviveARestart) {
  driverSetProfileFile(folder + "/profile");
  run({}, [](Window w) {
    driverSetSpin(w, PrecisionSpin, 2);
    driverChooseListEntry(w, OutputFormatList, ThousandDot);
    driverClick(w, AutoclipBox);
    driverClick(w, ClipvarBox);
    WindowRect at = windowRect(w, 0);
    at.x = 300;
    at.y = 200;
    setWindowRect(w, 0, at);
  });
  run({}, [](Window w) {
    EXPECT_EQ(spinValue(w, PrecisionSpin), 2);
    EXPECT_EQ(listSelection(w, OutputFormatList), ThousandDot);
    EXPECT_TRUE(isChecked(w, AutoclipBox));
    EXPECT_TRUE(isChecked(w, ClipvarBox));
    EXPECT_EQ(windowRect(w, 0).x, 300);
    EXPECT_EQ(windowRect(w, 0).y, 200);
    driverType(w, FormulaField, "1234567.891");
    EXPECT_EQ(text(w, ResultField), "1.234.567,89");
  });
}

// The programmer's window sets precision 0 only while it is open: an end with it open keeps the
// user's own precision.
TEST_F(Scenario, AnEndWithTheProgrammersWindowOpenKeepsTheUsersPrecision) {
  driverSetProfileFile(folder + "/profile");
  run({}, [](Window w) {
    driverSetSpin(w, PrecisionSpin, 3);
    driverClick(w, ProgrammersButton);
    ASSERT_EQ(spinValue(w, PrecisionSpin), 0);
  });
  run({}, [](Window w) {
    EXPECT_EQ(spinValue(w, PrecisionSpin), 3);
    driverType(w, FormulaField, "7/2");
    EXPECT_EQ(text(w, ResultField), "3.500");
  });
}

TEST_F(Scenario, SettingsRecordLayout) {
  driverSetProfileFile(folder + "/profile");
  run({"deutsch", "radial"}, [](Window) {});
  std::string bytes;
  ASSERT_TRUE(readProfileData("Ostrin_3", "settings", bytes));
  ASSERT_EQ(bytes.size(), kSettingsSize);
  EXPECT_EQ(bytes[42], 0);  // radian
  EXPECT_EQ(bytes[44], 4);  // precision
  EXPECT_EQ(bytes[45], 0);
  EXPECT_EQ(bytes[47], 1);  // carried unchanged
  EXPECT_EQ(bytes[48], 1);  // German
  AppSettings record;
  ASSERT_TRUE(decodeSettings(bytes, record));
  EXPECT_EQ(encodeSettings(record), bytes);
}

TEST_F(Scenario, BadProfileRecordsGiveTheStartValues) {
  driverSetProfileFile(folder + "/profile");
  AppSettings odd;
  odd.outputFormat = 16;
  odd.precision = 7;
  odd.windowX = -20;
  odd.windowY = 40;
  ASSERT_TRUE(writeProfileData("Ostrin_3", "settings", encodeSettings(odd)));
  run({}, [](Window w) {
    EXPECT_EQ(listSelection(w, OutputFormatList), NormalDot);
    EXPECT_EQ(spinValue(w, PrecisionSpin), 7);
    EXPECT_EQ(windowRect(w, 0).x, 1);  // a negative coordinate opens at 1
  });
  for (const std::string& bad : {std::string(10, '\x05'), std::string(80, '\xFF'), std::string()}) {
    ASSERT_TRUE(writeProfileData("Ostrin_3", "settings", bad));
    run({}, [](Window w) {
      EXPECT_EQ(spinValue(w, PrecisionSpin), 4);
      EXPECT_EQ(listSelection(w, OutputFormatList), NormalDot);
      EXPECT_FALSE(isChecked(w, AutoclipBox));
    });
  }
}

// A profile with lines its reader does not know (a comment, a NUL, a lone "]", a crafted length)
// is read without harm and written without a false alarm.
TEST_F(Scenario, DamagedProfilesAreReadWithoutHarm) {
  const std::string damaged[] = {
      "[Other]\na=1\n# a note\n",
      std::string("[Ostrin_3]\nx=\0y\n", 16),
      "]\n[Ostrin_3]\n",
      "99999999999 8 57 Ostrin_3settings",
      "3 8 18446744073709551615 ",
  };
  for (const std::string& content : damaged) {
    writeFile(folder + "/profile", content);
    driverSetProfileFile(folder + "/profile");
    driverReset();
    EXPECT_EQ(run({}, [](Window w) { EXPECT_EQ(spinValue(w, PrecisionSpin), 4); }), 0);
    for (const RecordedMessageBox& box : driverMessageBoxes()) {
      EXPECT_NE(box.text, "failed writing ini file") << content;
    }
    std::string bytes;
    EXPECT_TRUE(readProfileData("Ostrin_3", "settings", bytes)) << content;
    EXPECT_EQ(bytes.size(), kSettingsSize) << content;
  }
}

TEST_F(Scenario, AFailedSettingsWriteSaysSo) {
  driverFailProfileWrites(true);
  run({}, [](Window) {});
  driverFailProfileWrites(false);
  ASSERT_FALSE(driverMessageBoxes().empty());
  EXPECT_EQ(driverMessageBoxes().back().text, "failed writing ini file");
}

TEST_F(Scenario, MinimizedEndKeepsTheStartPosition) {
  driverSetProfileFile(folder + "/profile");
  AppSettings start;
  start.windowX = 222;
  start.windowY = 111;
  start.angleMode = 1;
  ASSERT_TRUE(writeProfileData("Ostrin_3", "settings", encodeSettings(start)));
  run({}, [](Window w) {
    WindowRect moved = windowRect(w, 0);
    moved.x = 500;
    setWindowRect(w, 0, moved);
    driverMinimize(w);
  });
  std::string bytes;
  ASSERT_TRUE(readProfileData("Ostrin_3", "settings", bytes));
  AppSettings saved;
  ASSERT_TRUE(decodeSettings(bytes, saved));
  EXPECT_EQ(saved.windowX, 222);
  EXPECT_EQ(saved.windowY, 111);
}
