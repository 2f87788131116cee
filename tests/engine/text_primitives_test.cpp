/*
 * Pins down the index rules of the text helpers, which differ: deleteChars and the character tests
 * count positions from 0, insertText from 1. The character tests take a text and an index because
 * the answer can depend on the neighbours.
 */
#include <gtest/gtest.h>

#include "engine/text_primitives.h"

TEST(DeleteChars, RemovesInsideTheTextAndIgnoresRequestsOutOfRange) {
  struct Row { const char* text; int position, count; const char* result; };
  // A count past the end is cut off there. Position 0 leaves "ab" as it is, yet empties a text of
  // one character.
  const Row rows[] = {
      {"x", 0, 5, ""},     {"ab", 0, 2, "ab"}, {"ab", 1, 1, "a"},  {"ab", 2, 1, "ab"},
      {"abcd", 1, 2, "ad"}, {"abcd", 2, 3, "ab"}, {"abcd", -1, 1, "abcd"}, {"abcd", 0, -1, "abcd"},
  };
  for (const Row& r : rows) {
    std::string t = r.text;
    const int length = deleteChars(t, r.position, r.count);
    EXPECT_EQ(t, r.result) << r.text << " " << r.position << " " << r.count;
    EXPECT_EQ(length, static_cast<int>(t.size()));
  }
}

TEST(InsertText, CountsItsPositionFromOne) {
  std::string t = "xy";
  insertText("ab", t, 1);
  EXPECT_EQ(t, "abxy");
  t = "xy";
  // Size plus one is the position that appends.
  insertText("ab", t, 3);
  EXPECT_EQ(t, "xyab");
}

TEST(CharacterClasses, SignBehindLowercaseEIsNoOperator) {
  // The minus in "2e-3" belongs to the exponent; behind a capital E it is a subtraction.
  EXPECT_FALSE(isOperator("2e-3", 2));
  EXPECT_TRUE(isOperator("2E-3", 2));
  EXPECT_TRUE(isOperator("2-3", 1));
  EXPECT_TRUE(isOperator("-3", 0));
  for (const char* op : {"/", "*", "^", "'", "~", "&", "|", "<", ">", "\\"}) EXPECT_TRUE(isOperator(op, 0)) << op;
  EXPECT_FALSE(isOperator("(", 0));
  EXPECT_TRUE(isOperatorOrBracket("(", 0));
  // every other character, those of code page 850 above 127 included, is none
  const std::string operators = "/*^'~&|<>\\+-";
  for (int code = 1; code < 256; ++code) {
    const std::string text(1, static_cast<char>(code));
    EXPECT_EQ(isOperator(text, 0) == 1, operators.find(text[0]) != std::string::npos) << code;
  }
  EXPECT_FALSE(isOperator("", 0));
}

TEST(CharacterClasses, LettersAreAsciiOnly) {
  EXPECT_TRUE(isLetter("a", 0));
  EXPECT_TRUE(isLetter("Z", 0));
  // These are umlauts in code page 850.
  for (const char* umlaut : {"\x84", "\x94", "\x81"}) EXPECT_FALSE(isLetter(umlaut, 0));
  EXPECT_TRUE(isUnitMark("h", 0));
  EXPECT_TRUE(isUnitMark("\"", 0));
  EXPECT_FALSE(isUnitMark("H", 0));
}
