// The two editing primitives every rewrite of a formula is made with, and the character
// classes that make up the alphabet of a formula.
#pragma once

#include <array>
#include <cstddef>
#include <string>

// Removes count characters from the zero-based position; returns the new length. A request
// out of range (also one for every character of a text of two or more) changes nothing.
int deleteChars(std::string& text, int position, int count);

// Inserts `inserted` so that it starts at the one-based position.
void insertText(const std::string& inserted, std::string& text, int position);

// Character classes: each answers for the character at `pos` of `text`; a position at or
// past the end answers for the terminator.
inline char charAt(const std::string& text, std::size_t pos) {
  return pos < text.size() ? text[pos] : '\0';
}
// The same classes for a lone character (no neighbour to look at). The bit operators by one look
// in a table: the display asks it of every character of a formula.
constexpr std::array<bool, 256> bitOperatorChars() {
  std::array<bool, 256> chars{};
  for (char c : {'&', '|', '<', '>', '\\'}) chars[static_cast<unsigned char>(c)] = true;
  return chars;
}
inline constexpr std::array<bool, 256> kBitOperatorChars = bitOperatorChars();
inline bool isBitOperatorChar(char c) { return kBitOperatorChars[static_cast<unsigned char>(c)]; }
inline bool isDigitChar(char c) { return c >= '0' && c <= '9'; }
inline bool isLetterChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Inline: the engine asks them for nearly every character of every step.
// What each character is to isOperator: 0 none, 1 an operator, 2 + or -, which are signs of an
// exponent right behind e. One look in a table: the engine asks this of every character in
// several passes.
enum : unsigned char { kNoOperator = 0, kOperator = 1, kSignOrOperator = 2 };
constexpr std::array<unsigned char, 256> operatorKinds() {
  std::array<unsigned char, 256> kinds{};
  for (char c : {'/', '*', '^', '\'', '~', '&', '|', '<', '>', '\\'}) kinds[static_cast<unsigned char>(c)] = kOperator;
  kinds[static_cast<unsigned char>('+')] = kSignOrOperator;
  kinds[static_cast<unsigned char>('-')] = kSignOrOperator;
  return kinds;
}
inline constexpr std::array<unsigned char, 256> kOperatorKinds = operatorKinds();

inline int isOperator(const std::string& text, std::size_t pos) {
  const unsigned char kind = kOperatorKinds[static_cast<unsigned char>(charAt(text, pos))];
  if (kind != kSignOrOperator) return kind;
  // a sign right behind e belongs to an exponent
  return (pos > 0 && text[pos - 1] == 'e') ? 0 : 1;
}

inline int isUnitMark(const std::string& text, std::size_t pos) {
  const char c = charAt(text, pos);
  return (c == 'h' || c == '\'' || c == '"') ? 1 : 0;
}

inline int isBracket(const std::string& text, std::size_t pos) {
  const char c = charAt(text, pos);
  return (c == '(' || c == ')') ? 1 : 0;
}

inline int isLetter(const std::string& text, std::size_t pos) { return isLetterChar(charAt(text, pos)) ? 1 : 0; }

inline int isOperatorOrBracket(const std::string& text, std::size_t pos) {
  return (isOperator(text, pos) || isBracket(text, pos)) ? 1 : 0;
}

inline int isDigitOrPoint(const std::string& text, std::size_t pos) {
  const char c = charAt(text, pos);
  return (isDigitChar(c) || c == '.') ? 1 : 0;
}
