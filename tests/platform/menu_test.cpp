// Contract: the window's menu. Whether a window offers the colours of its controls is the
// template's word (FrameColourMenu), and the words of those entries are the program's.
#include <string>
#include <vector>

#include "platform/dialog_template.h"
#include "tests/platform/contract_fixture.h"

namespace {

// Gives the texts from index from onwards, with "---" for an entry whose command is 0, so a
// separator shows up in a comparison. Callers pass 3 to skip the window's own entries; a list of
// three or fewer then gives an empty result.
std::vector<std::string> textsOf(const std::vector<MenuEntry>& entries, int from) {
  std::vector<std::string> texts;
  for (std::size_t i = static_cast<std::size_t>(from); i < entries.size(); ++i)
    texts.push_back(entries[i].command == 0 ? "---" : entries[i].text);
  return texts;
}

}  // namespace

TEST_F(PlatformContract, ColourEntriesFollowTheTemplateAndTheProgramsWords) {
  ASSERT_NE(findDialogTemplate(kContractDialog)->frame & FrameColourMenu, 0u);
  ASSERT_EQ(findDialogTemplate(kPlainDialog)->frame & FrameColourMenu, 0u);
  setColourMenuTexts({"ink ...", "paper ...", "as the window"});
  runMainWindow([](Window w) {
    const std::vector<MenuEntry> own = driverMenuEntries(w);
    // Three entries of the window, one separator and three colours make 7. The assertion must stop
    // the test here, since indexes 3 to 6 are read next.
    ASSERT_EQ(own.size(), 7u) << "restore, minimize, close, then the colours";
    EXPECT_EQ(own[3].command, 0);
    EXPECT_EQ(textsOf(own, 3), (std::vector<std::string>{"---", "ink ...", "paper ...", "as the window"}));
    EXPECT_EQ(own[4].command, MenuForeground);
    EXPECT_EQ(own[5].command, MenuBackground);
    EXPECT_EQ(own[6].command, MenuInheritedColours);

    // The window is already open: new words must show in its menu without reloading it.
    setColourMenuTexts({"Tinte ...", "Papier ...", "wie das Fenster"});
    appendMenuEntry(w, {701, "Hilfe"});
    EXPECT_EQ(textsOf(driverMenuEntries(w), 3),
              (std::vector<std::string>{"---", "Tinte ...", "Papier ...", "wie das Fenster", "Hilfe"}))
        << "the words handed in last, then the program's entries";

    // Both answers have to be waiting before the menu opens: the choice picks the background
    // entry, and the colour then goes to the control the menu was opened on.
    driverScriptColourChoice(0x123456);
    driverScriptMenuChoice(MenuBackground);
    driverOpenMenu(w, ctl::kPlus);
    EXPECT_EQ(shownColour(w, ctl::kPlus, ColourKind::Background), 0x123456);

    const Window unmarked = loadDialog(kPlainDialog, recordingProcedure, w);
    ASSERT_NE(unmarked, kNoWindow);
    EXPECT_TRUE(driverMenuEntries(unmarked).empty()) << "no colours, and the program appended nothing";
    appendMenuEntry(unmarked, {702, "Info"});
    // One appended entry brings the window's own three with it, so "Info" stands at index 3, with
    // no separator before it.
    EXPECT_EQ(textsOf(driverMenuEntries(unmarked), 3), (std::vector<std::string>{"Info"}));
    dismissDialog(unmarked, 0);
  });
  // The words belong to no window and would outlast this one, so they are taken back for the tests
  // that follow.
  setColourMenuTexts({});
}

TEST_F(PlatformContract, NoColourEntriesUntilTheProgramHasNamedThem) {
  setColourMenuTexts({});
  runMainWindow([](Window w) {
    EXPECT_TRUE(driverMenuEntries(w).empty()) << "a marked window without the program's words offers nothing";
    setColourMenuTexts({"ink ...", "paper ...", "as the window"});
    EXPECT_EQ(driverMenuEntries(w).size(), 7u);
  });
  setColourMenuTexts({});
}
