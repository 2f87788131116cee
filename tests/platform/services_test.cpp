// Contract: the clipboard, message boxes and what else reaches the user.
#include <string>

#include "tests/platform/contract_fixture.h"

TEST_F(PlatformContract, ClipboardKeepsTheLastTextCopied) {
  // A starting value that no copy produces shows that a failed read leaves the string alone.
  std::string text = "untouched";
  EXPECT_FALSE(readClipboard(text)) << "nothing was copied since the reset";
  EXPECT_EQ(text, "untouched");

  // Line ends and a byte above 0x7F must come back exactly as they were copied.
  const std::string lines = "12\r\n-4 \x84\r\n";
  copyToClipboard(lines);
  ASSERT_TRUE(readClipboard(text));
  EXPECT_EQ(text, lines);
  copyToClipboard("");
  ASSERT_TRUE(readClipboard(text));
  EXPECT_EQ(text, lines) << "an empty text changes nothing";
}

TEST_F(PlatformContract, MessageBoxesTakeTheScriptedAnswersThenTheHarmlessOnes) {
  // Only one answer is scripted: the first box uses it up, and the same style asked again falls
  // back to No.
  driverScriptAnswers({MessageBoxAnswer::Yes});
  runMainWindow([](Window w) {
    EXPECT_EQ(messageBox(w, "Overwrite?", MessageBoxStyle::YesNoWarning), MessageBoxAnswer::Yes);
    EXPECT_EQ(messageBox(w, "Overwrite again?", MessageBoxStyle::YesNoWarning), MessageBoxAnswer::No);
    EXPECT_EQ(messageBox(kNoWindow, "Division durch Null \x84", MessageBoxStyle::OkError), MessageBoxAnswer::Ok);
    EXPECT_EQ(messageBox(w, "4.10", MessageBoxStyle::Ok), MessageBoxAnswer::Ok);
  });
  // Read after the main window has ended: the record holds all four boxes in the order shown,
  // whether their answer was scripted or not, and also the one without an owner.
  const auto& boxes = driverMessageBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].text, "Overwrite?");
  EXPECT_EQ(boxes[0].style, MessageBoxStyle::YesNoWarning);
  EXPECT_EQ(boxes[2].text, "Division durch Null \x84");
  EXPECT_EQ(boxes[2].style, MessageBoxStyle::OkError);
  EXPECT_EQ(boxes[3].style, MessageBoxStyle::Ok);
}

TEST_F(PlatformContract, BeepsPointerAndMouseButtonAreRecordedUntilTheReset) {
  EXPECT_EQ(driverBeeps(), 0);
  beep(2000, 200);
  beep(2000, 200);
  EXPECT_EQ(driverBeeps(), 2);
  setWaitPointer(true);
  EXPECT_TRUE(driverWaitPointerShown());
  EXPECT_FALSE(isMouseButton2Down());
  driverSetMouseButton2(true);
  EXPECT_TRUE(isMouseButton2Down());
  // Gives the reset a clipboard text and a box to clear; otherwise the checks on both below would
  // pass without it.
  copyToClipboard("1");
  messageBox(kNoWindow, "x", MessageBoxStyle::Ok);

  driverReset();
  EXPECT_EQ(driverBeeps(), 0);
  EXPECT_FALSE(driverWaitPointerShown());
  EXPECT_FALSE(isMouseButton2Down());
  std::string text;
  EXPECT_FALSE(readClipboard(text));
  EXPECT_TRUE(driverMessageBoxes().empty());

  // Repeated after the reset, this time taken back by the program itself: one false is enough to
  // undo one true.
  setWaitPointer(true);
  setWaitPointer(false);
  EXPECT_FALSE(driverWaitPointerShown());
}
