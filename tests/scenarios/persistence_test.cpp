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

namespace {

std::string fileContent(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
    driverClick(w, 166);  // AC
  });
  EXPECT_EQ(fileContent("HISTORY.TXT"), std::string(kHeader) + "[circle] Pi*X^2; X=2\r\n");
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
      driverClick(w, 166);
      if (i % 10 == 0) {
        driverType(w, FormulaField, "[n" + std::to_string(i) + "] " + std::to_string(i));
        driverClick(w, 166);
      }
    }
  });
  std::string expected = kHeader;
  expected += "[n10] 10\r\n[n20] 20\r\n";
  for (int i = 6; i <= 25; ++i) expected += std::to_string(i) + "\r\n";
  EXPECT_EQ(fileContent("HISTORY.TXT"), expected);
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
    EXPECT_FALSE(isVisible(w, 113));  // the keypad is covered
    EXPECT_TRUE(isVisible(w, 104));   // but not its left column
    ASSERT_EQ(listItemCount(w, HistoryList), 2);
    EXPECT_EQ(listItemText(w, HistoryList, 1), "[four] 2*2");
    driverClick(w, HistoryFormulasButton);  // a second press hides the list
    EXPECT_FALSE(isVisible(w, HistoryList));
    EXPECT_TRUE(isVisible(w, 113));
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
    EXPECT_GE(listItemCount(w, HistoryList), 21);  // 10,000 digits come back as pieces of 498
    EXPECT_EQ(listItemText(w, HistoryList, 0).size(), 498u);
  });
  const std::string saved = fileContent("HISTORY.TXT");
  EXPECT_EQ(saved.rfind(kHeader, 0), 0u);
  EXPECT_NE(saved.find("[cr] 5\r\n[last] 6\r\n"), std::string::npos);
}

TEST_F(Scenario, AFailedHistorySaveKeepsTheOldFile) {
  writeFile("HISTORY.TXT", std::string(kHeader) + "[keep] 1\r\n");
  std::filesystem::create_directory("HISTORY.TXT.new");  // the temporary file cannot be made
  run({}, [](Window w) {
    driverType(w, FormulaField, "2+2");
    driverClick(w, 166);
  });
  EXPECT_EQ(fileContent("HISTORY.TXT"), std::string(kHeader) + "[keep] 1\r\n");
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
