#include <gtest/gtest.h>

#include "engine/code_page.h"

TEST(CodePage, GermanLettersAndSymbolsRoundTrip) {
  const std::string cp850 = "\x84\x94\x81\xE1\x9A\x8E\x99\xFA\xF8\x9C";
  const std::string utf8 = "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x9C\xC3\x84\xC3\x96\xC2\xB7\xC2\xB0\xC2\xA3";  // äöüßÜÄÖ·°£
  EXPECT_EQ(cp850ToUtf8(cp850), utf8);
  EXPECT_EQ(utf8ToCp850(utf8), cp850);
  std::string every;
  for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp850(cp850ToUtf8(every)), every);
  // shown as glyphs, 0x14 and 0x15 look like the code page's own pilcrow and section sign
  std::string shown = every;
  shown[0x13] = '\xF4';
  shown[0x14] = '\xF5';
  EXPECT_EQ(utf8ToCp850(cp850ToUtf8(every, true)), shown);
}

TEST(CodePage, ControlCodesCanBeShownAndForeignCharactersBecomeQuestionMarks) {
  EXPECT_EQ(cp850ToUtf8("\n"), "\n");
  EXPECT_EQ(cp850ToUtf8("\x01", true), "\xE2\x98\xBA");  // a visible glyph keeps one line one line
  EXPECT_EQ(cp850ToUtf8(std::string("a\0b", 3), true), "a\xE2\x90\x80" "b");  // NUL too, never raw
  EXPECT_EQ(utf8ToCp850("\xE2\x90\x80"), std::string(1, '\0'));
  EXPECT_EQ(utf8ToCp850("\xE2\x82\xAC"), "?");           // the euro sign is not in the code page
  EXPECT_EQ(utf8ToCp850("a\xFF" "b\xC3"), "a?b?");       // malformed sequences
  EXPECT_EQ(utf8ToCp850("\xF0\x9F\x98\x80"), "?");
}
