// Colour schemes: the colour file applied at start, recolouring through the window's menu, the
// tool windows' lists, and the file written back only when the user may have changed colours.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dialog_template.h"
#include "resources/programmers_ids.h"
#include "scenario.h"
#include "window/colour_file.h"
#include "window/main_window_state.h"

namespace {
constexpr int kSeven = 110, kPrgButton = 181;

std::string fileContent(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeScheme(const std::vector<ColourRecord>& records) {
  std::ofstream out("scheme.col", std::ios::binary);
  out << encodeColourFile(records);
}

std::vector<ColourRecord> savedScheme() { return decodeColourFile(fileContent("scheme.col")).records; }

// The user drops a colour on a control with mouse button 2; the timer sees the button.
void recolour(Window w, int id, int menuCommand, int rgb) {
  driverScriptMenuChoice(menuCommand);
  driverScriptColourChoice(rgb);
  driverOpenMenu(w, id);
  driverTick(w, kMainTimer);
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
    writeScheme({{kSeven, false, c.rgb}});
    run({"color:scheme.col"}, [&](Window w) {
      EXPECT_EQ(shownColour(w, kSeven, ColourKind::Background), c.rgb);
      EXPECT_EQ(shownColour(w, kSeven, ColourKind::Border), c.border);
      EXPECT_EQ(shownColour(w, 111, ColourKind::Background), kNoColour) << "button 8 keeps the system's";
    });
    EXPECT_TRUE(driverMessageBoxes().empty());
  }
}

TEST_F(Scenario, WrongNumberInTheColourFileChangesNothing) {
  std::ofstream("scheme.col", std::ios::binary)
      << encodeColourFile({}) + std::string("\xF4\x01\0\0\0\0\0\xFF", 8) + encodeColourFile({{kSeven, false, 0xFF0000}}).substr(kColourFileHeader);
  run({"color:scheme.col"}, [](Window w) {
    ASSERT_EQ(driverMessageBoxes().size(), 1u);
    EXPECT_EQ(driverMessageBoxes()[0].text, "Color file corrupted (wrong button ID)");
    EXPECT_EQ(shownColour(w, kSeven, ColourKind::Background), kNoColour);
  });
}

TEST_F(Scenario, RecolouredControlComesBackAtTheNextStart) {
  run({"color:scheme.col"}, [](Window w) {
    recolour(w, kSeven, MenuBackground, 0x123456);
    EXPECT_EQ(shownColour(w, kSeven, ColourKind::Background), 0x123456);
    recolour(w, 0, MenuForeground, 0xEEEEEE);  // the window's own: its controls take it over
    EXPECT_EQ(shownColour(w, 111, ColourKind::Foreground), 0xEEEEEE);
  });
  const std::vector<ColourRecord> saved = savedScheme();
  ASSERT_FALSE(saved.empty()) << "a missing file is made at the end";
  EXPECT_EQ(saved.front().number, 100) << "the window's colours first";
  EXPECT_TRUE(hasRecord(saved, kSeven, false, 0x123456));
  EXPECT_TRUE(hasRecord(saved, 174, true, 0x800000)) << "the status line is always written";
  for (const ColourRecord& r : saved) EXPECT_FALSE(r.number == 111 && r.foreground) << "8 shows the window's";
  run({"color:scheme.col"}, [](Window w) {
    EXPECT_EQ(shownColour(w, kSeven, ColourKind::Background), 0x123456);
    recolour(w, kSeven, MenuInheritedColours, 0);
    EXPECT_EQ(shownColour(w, kSeven, ColourKind::Background), kNoColour) << "back to the window's";
  });
  EXPECT_FALSE(hasRecord(savedScheme(), kSeven, false, 0x123456));
}

TEST_F(Scenario, ColourFileIsLeftAloneWithoutAChanceOfChange) {
  writeScheme({{kSeven, false, 0xFF0000}});
  const std::string before = fileContent("scheme.col");
  run({"color:scheme.col"}, [](Window w) {
    setOwnColour(w, kSeven, ColourKind::Background, 0x00FF00);  // not by the user: no button 2 seen
  });
  EXPECT_EQ(fileContent("scheme.col"), before);
  run({"color:scheme.col"}, [](Window w) {
    recolour(w, kSeven, MenuBackground, 0x0000FF);
    driverMinimize(w);
  });
  EXPECT_EQ(fileContent("scheme.col"), before) << "ended while minimized";
}

TEST_F(Scenario, ToolWindowsListIsReplacedAtEachClosing) {
  writeScheme({{PrgDigitA, false, 0x112233}});
  run({"color:scheme.col"}, [](Window w) {
    for (int opening = 0; opening < 2; ++opening) {
      driverClick(w, kPrgButton);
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
  constexpr int kPrecisionLabel = 192;  // black in the template
  run({"color:scheme.col"}, [](Window w) {
    recolour(w, 0, MenuForeground, 0xE0E0E0);
    recolour(w, kPrecisionLabel, MenuForeground, 0xE0E0E0);
  });
  EXPECT_TRUE(hasRecord(savedScheme(), kPrecisionLabel, true, 0xE0E0E0));
  run({"color:scheme.col"}, [](Window w) {
    EXPECT_EQ(shownColour(w, kPrecisionLabel, ColourKind::Foreground), 0xE0E0E0);
  });
}
