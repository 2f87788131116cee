// Colour schemes: the colour file applied at start, recolouring through the window's menu, the
// tool windows' lists, and the file written back only when the user may have changed colours.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dialog_template.h"
#include "resources/programmers_ids.h"
#include "resources/regression_ids.h"
#include "resources/scientific_ids.h"
#include "scenario.h"
#include "files/colour_file.h"
#include "window/main_window_state.h"
#include "tests/whole_file.h"

namespace {

void writeScheme(const std::vector<ColourRecord>& records) {
  std::ofstream out("scheme.col", std::ios::binary);
  out << encodeColourFile(records);
}

std::vector<ColourRecord> savedScheme() { return decodeColourFile(wholeFile("scheme.col")).records; }

// The user drops a colour on a control with mouse button 2; the main window's timer sees the
// button.
void recolour(Window w, int id, int menuCommand, int rgb) {
  driverScriptMenuChoice(menuCommand);
  driverScriptColourChoice(rgb);
  driverOpenMenu(w, id);
  driverTick(driverFindWindow(kMainDialog), kMainTimer);
}

// The records of one group: its hundred numbers in turn, foreground and background, `count` of
// them.
std::vector<ColourRecord> groupRecords(int group, int count, int rgb) {
  std::vector<ColourRecord> records;
  for (int i = 0; i < count; ++i) records.push_back({group * 100 + i / 2 % 100, i % 2 == 0, rgb});
  return records;
}

// How often each control of the window, and the window itself, has been shown with new colours.
std::vector<int> colourShowings(Window w, int dialog) {
  std::vector<int> counts = {driverColourShowings(w, 0)};
  const DialogTemplate* from = findDialogTemplate(dialog);
  for (int i = 0; i < from->controlCount; ++i) counts.push_back(driverColourShowings(w, from->controls[i].id));
  return counts;
}

bool hasRecord(const std::vector<ColourRecord>& records, int number, bool foreground, int rgb) {
  for (const ColourRecord& r : records)
    if (r.number == number && r.foreground == foreground && r.rgb == rgb) return true;
  return false;
}
}  // namespace

TEST_F(Scenario, ColourFileColoursTheMainWindowAtStart) {
  struct Case {
    const char* name;
    int rgb, border;
  };
  const Case cases[] = {
      {"red: a red border too", 0xFF0000, 0xFF0000},
      {"white: too light for a border", 0xFFFFFF, kNoColour},
      {"no red: no border", 0x00FF00, kNoColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeScheme({{Digit7Button, false, c.rgb}});
    run({"color:scheme.col"}, [&](Window w) {
      EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Background), c.rgb);
      EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Border), c.border);
      EXPECT_EQ(shownColour(w, Digit8Button, ColourKind::Background), kNoColour) << "button 8 keeps the system's";
    });
    EXPECT_TRUE(driverMessageBoxes().empty());
  }
}

TEST_F(Scenario, WrongNumberInTheColourFileChangesNothing) {
  std::ofstream("scheme.col", std::ios::binary)
      << encodeColourFile({}) + std::string("\xF4\x01\0\0\0\0\0\xFF", 8) +
             encodeColourFile({{Digit7Button, false, 0xFF0000}}).substr(kColourFileHeader);
  run({"color:scheme.col"}, [](Window w) {
    ASSERT_EQ(driverMessageBoxes().size(), 1u);
    EXPECT_EQ(driverMessageBoxes()[0].text, "Color file corrupted (wrong button ID)");
    EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Background), kNoColour);
  });
}

TEST_F(Scenario, RecolouredControlComesBackAtTheNextStart) {
  run({"color:scheme.col"}, [](Window w) {
    recolour(w, Digit7Button, MenuBackground, 0x123456);
    EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Background), 0x123456);
    recolour(w, 0, MenuForeground, 0xEEEEEE);  // the window's own: its controls take it over
    EXPECT_EQ(shownColour(w, Digit8Button, ColourKind::Foreground), 0xEEEEEE);
  });
  const std::vector<ColourRecord> saved = savedScheme();
  ASSERT_FALSE(saved.empty()) << "a missing file is made at the end";
  EXPECT_EQ(saved.front().number, kMainDialog) << "the window's colours first";
  EXPECT_TRUE(hasRecord(saved, Digit7Button, false, 0x123456));
  EXPECT_TRUE(hasRecord(saved, StatusLine, true, 0x800000)) << "the status line is always written";
  for (const ColourRecord& r : saved) EXPECT_FALSE(r.number == Digit8Button && r.foreground) << "8 shows the window's";
  run({"color:scheme.col"}, [](Window w) {
    EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Background), 0x123456);
    recolour(w, Digit7Button, MenuInheritedColours, 0);
    EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Background), kNoColour) << "back to the window's";
  });
  EXPECT_FALSE(hasRecord(savedScheme(), Digit7Button, false, 0x123456));
}

TEST_F(Scenario, ColourFileIsLeftAloneWithoutAChanceOfChange) {
  writeScheme({{Digit7Button, false, 0xFF0000}});
  const std::string before = wholeFile("scheme.col");
  run({"color:scheme.col"}, [](Window w) {
    setOwnColour(w, Digit7Button, ColourKind::Background, 0x00FF00);  // not by the user: no button 2 seen
  });
  EXPECT_EQ(wholeFile("scheme.col"), before);
  run({"color:scheme.col"}, [](Window w) {
    recolour(w, Digit7Button, MenuBackground, 0x0000FF);
    driverMinimize(w);
  });
  EXPECT_EQ(wholeFile("scheme.col"), before) << "ended while minimized";
}

TEST_F(Scenario, ToolWindowsListIsReplacedAtEachClosing) {
  writeScheme({{PrgDigitA, false, 0x112233}});
  run({"color:scheme.col"}, [](Window w) {
    for (int opening = 0; opening < 2; ++opening) {
      driverClick(w, ProgrammersButton);
      const Window prg = driverFindWindow(kProgrammersDialog);
      ASSERT_NE(prg, kNoWindow);
      EXPECT_EQ(shownColour(prg, PrgDigitA, ColourKind::Background), 0x112233) << "applied when it opens";
      driverClose(prg);
    }
    driverTick(w, kMainTimer);
    driverSetMouseButton2(true);
    driverTick(w, kMainTimer);
  });
  int digitA = 0;
  for (const ColourRecord& r : savedScheme()) digitA += r.number == PrgDigitA;
  EXPECT_EQ(digitA, 1);
}

// A control that the template colours keeps a colour the user gave it, even the window's own:
// without its record the template's colour would come back at the next start.
TEST_F(Scenario, TemplateColouredControlKeepsTheWindowsColourTheUserGaveIt) {
  run({"color:scheme.col"}, [](Window w) {
    recolour(w, 0, MenuForeground, 0xE0E0E0);
    recolour(w, PrecisionLabel, MenuForeground, 0xE0E0E0);
  });
  EXPECT_TRUE(hasRecord(savedScheme(), PrecisionLabel, true, 0xE0E0E0));
  run({"color:scheme.col"},
      [](Window w) { EXPECT_EQ(shownColour(w, PrecisionLabel, ColourKind::Foreground), 0xE0E0E0); });
}

// Colours the user gave in a tool window that is still open at the end are saved with the rest.
TEST_F(Scenario, OpenToolWindowsColoursAreSavedAtTheEnd) {
  struct Case {
    int button, dialog, control, rgb;
  };
  const Case cases[] = {
      {FunctionsButton, kScientificDialog, SciSin, 0x102030},
      {ProgrammersButton, kProgrammersDialog, PrgDigitA, 0x405060},
      {RegressionButton, kRegressionDialog, RegressionSolveX, 0x708090},
  };
  run({"color:scheme.col"}, [&](Window w) {
    for (const Case& c : cases) {
      driverClick(w, c.button);
      const Window tool = driverFindWindow(c.dialog);
      ASSERT_NE(tool, kNoWindow) << c.dialog;
      recolour(tool, c.control, MenuBackground, c.rgb);
      EXPECT_EQ(shownColour(tool, c.control, ColourKind::Background), c.rgb);
    }
  });
  const std::vector<ColourRecord> saved = savedScheme();
  for (const Case& c : cases) EXPECT_TRUE(hasRecord(saved, c.control, false, c.rgb)) << c.dialog;
}

// A file whose reading stopped at a damaged record holds more than this run knows: it is not
// written over, and the end says why the colours were not saved.
TEST_F(Scenario, CorruptedColourFileIsKeptAsItWas) {
  const std::string wrong("\xF4\x01\0\0\0\0\0\xFF", 8);
  std::ofstream("scheme.col", std::ios::binary)
      << encodeColourFile({{Digit7Button, false, 0xFF0000}}) + wrong +
             encodeColourFile({{Digit8Button, false, 0x00FF00}}).substr(kColourFileHeader);
  const std::string before = wholeFile("scheme.col");
  struct Case {
    const char* language;
    const char* notSaved;
  };
  const Case cases[] = {
      {"english", "\"scheme.col\" could not be saved: the file was corrupted at start and is kept as it was."},
      {"deutsch", "\"scheme.col\" konnte nicht gespeichert werden: die Datei war beim Start besch\x84" "digt und bleibt, wie sie war."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    driverReset();
    std::vector<std::string> arguments = {"color:scheme.col"};
    if (std::string(c.language) == "deutsch") arguments.push_back("deutsch");
    run(arguments, [](Window w) {
      EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Background), 0xFF0000) << "what came before stays applied";
      recolour(w, Digit9Button, MenuBackground, 0x0000FF);
    });
    EXPECT_EQ(wholeFile("scheme.col"), before);
    ASSERT_EQ(driverMessageBoxes().size(), 2u);
    EXPECT_EQ(driverMessageBoxes()[0].text, "Color file corrupted (wrong button ID)");
    EXPECT_EQ(driverMessageBoxes()[1].text, c.notSaved);
  }
}

// A file with more records than every number of every window in both kinds is no scheme: nothing
// of it is applied, nor written over at the end.
TEST_F(Scenario, ColourFileLargerThanASchemeIsRefused) {
  std::vector<ColourRecord> thirtyThousand(30000, ColourRecord{Digit7Button, false, 0xFF0000});
  struct Case {
    const char* name;
    std::vector<ColourRecord> records;
    std::uintmax_t sparseSize;  // else the records' file
  };
  const Case cases[] = {
      {"30,000 records", thirtyThousand, 0},
      {"one record more than the main window can have", groupRecords(1, kMostGroupRecords + 1, 0xFF0000), 0},
      {"60 MB", {}, 60u << 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    driverReset();
    writeScheme(c.records);
    if (c.sparseSize != 0) std::filesystem::resize_file("scheme.col", c.sparseSize);
    const std::string before = wholeFile("scheme.col");
    run({"color:scheme.col"}, [](Window w) {
      EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Background), kNoColour);
      EXPECT_EQ(shownColour(w, kMainDialog, ColourKind::Background), kNoColour);
      recolour(w, Digit9Button, MenuBackground, 0x0000FF);
    });
    EXPECT_TRUE(wholeFile("scheme.col") == before) << "the file is as it was";
    ASSERT_EQ(driverMessageBoxes().size(), 2u);
    EXPECT_EQ(driverMessageBoxes()[0].text, "Color file too large for a color scheme, not loaded: scheme.col");
    EXPECT_EQ(driverMessageBoxes()[1].text,
              "\"scheme.col\" could not be saved: the file is too large for a color scheme and is kept as it was.");
  }
}

// The most a file may hold, saved again with the main window's colours, is read again: what the
// program writes is never too large for it.
TEST_F(Scenario, FullestSchemeIsReadAgainAfterItsSave) {
  std::vector<ColourRecord> tools;
  for (int group = 2; group <= 4; ++group) {
    const std::vector<ColourRecord> records = groupRecords(group, kMostGroupRecords, 0x224466);
    tools.insert(tools.end(), records.begin(), records.end());
  }
  writeScheme(tools);
  run({"color:scheme.col"}, [](Window w) {
    const DialogTemplate* main = findDialogTemplate(kMainDialog);
    for (int i = -1; i < main->controlCount; ++i) {
      const int id = i < 0 ? 0 : main->controls[i].id;
      recolour(w, id, MenuForeground, 0x0A0A00 + id);  // each its own, so that each is written
      recolour(w, id, MenuBackground, 0x0B0B00 + id);
    }
  });
  EXPECT_TRUE(driverMessageBoxes().empty());
  const ColourFileContent saved = decodeColourFile(wholeFile("scheme.col"));
  EXPECT_FALSE(saved.tooLarge);
  EXPECT_GT(saved.records.size(), tools.size() + 100);
  driverReset();
  run({"color:scheme.col"},
      [](Window w) { EXPECT_EQ(shownColour(w, Digit7Button, ColourKind::Foreground), 0x0A0A00 + Digit7Button); });
  EXPECT_TRUE(driverMessageBoxes().empty());
}

// A scheme's colours are all taken before they are shown: each control is shown anew once, however
// many records name it or its window (shown once more than when it was made, whatever the file).
TEST_F(Scenario, SchemeShowsEachControlOnceWhateverItsLength) {
  struct Window_ {
    int button, dialog;
  };
  const Window_ windows[] = {{0, kMainDialog}, {FunctionsButton, kScientificDialog}, {ProgrammersButton, kProgrammersDialog}};
  std::vector<std::vector<int>> shortFile, longFile;
  for (int records : {2, kMostGroupRecords}) {
    std::vector<ColourRecord> scheme;
    for (int group : {1, 2, 3})
      for (int i = 0; i < records; ++i)  // the window's own colours, again and again
        scheme.push_back({group * 100, i % 2 == 0, 0x010101 * (records - i)});
    writeScheme(scheme);
    std::vector<std::vector<int>>& counts = records == 2 ? shortFile : longFile;
    run({"color:scheme.col"}, [&](Window w) {
      for (const Window_& window : windows) {
        if (window.button != 0) driverClick(w, window.button);
        const Window shown = window.button != 0 ? driverFindWindow(window.dialog) : w;
        ASSERT_NE(shown, kNoWindow);
        EXPECT_EQ(shownColour(shown, 0, ColourKind::Foreground), 0x010101 * 2);
        counts.push_back(colourShowings(shown, window.dialog));
        if (window.button != 0) driverClose(shown);
      }
    });
  }
  ASSERT_EQ(longFile.size(), shortFile.size());
  for (std::size_t i = 0; i < longFile.size(); ++i) {
    SCOPED_TRACE(windows[i].dialog);
    EXPECT_EQ(longFile[i], shortFile[i]);
    for (int count : longFile[i]) EXPECT_LE(count, 2);
  }
}
