// Editing primitives and character classes of formula texts.
#include "engine/text_primitives.h"

int deleteChars(std::string& text, int position, int count) {
  const int n = static_cast<int>(text.size());
  if (n == 1 && position == 0) {
    text.clear();
    return 0;
  }
  if (position < 0 || position >= n || count < 0 || count >= n) return n;
  const int available = n - position;
  text.erase(static_cast<std::size_t>(position),
             static_cast<std::size_t>(count < available ? count : available));
  return static_cast<int>(text.size());
}

void insertText(const std::string& inserted, std::string& text, int position) {
  std::size_t at = position > 0 ? static_cast<std::size_t>(position - 1) : 0;
  if (at > text.size()) at = text.size();
  text.insert(at, inserted);
}

int isBitOperator(const std::string& text, std::size_t pos) {
  return isBitOperatorChar(charAt(text, pos)) ? 1 : 0;
}

int isOperator(const std::string& text, std::size_t pos) {
  const char c = charAt(text, pos);
  switch (c) {
    case '/': case '*': case '^': case '\'': case '~':
      return 1;
    case '+': case '-':
      // a sign right behind e belongs to an exponent
      return (pos > 0 && text[pos - 1] == 'e') ? 0 : 1;
    default:
      return isBitOperatorChar(c) ? 1 : 0;
  }
}

int isUnitMark(const std::string& text, std::size_t pos) {
  const char c = charAt(text, pos);
  return (c == 'h' || c == '\'' || c == '"') ? 1 : 0;
}

int isBracket(const std::string& text, std::size_t pos) {
  const char c = charAt(text, pos);
  return (c == '(' || c == ')') ? 1 : 0;
}

int isLetter(const std::string& text, std::size_t pos) { return isLetterChar(charAt(text, pos)) ? 1 : 0; }

int isOperatorOrBracket(const std::string& text, std::size_t pos) {
  return (isOperator(text, pos) || isBracket(text, pos)) ? 1 : 0;
}

int isDigitOrPoint(const std::string& text, std::size_t pos) {
  const char c = charAt(text, pos);
  return (isDigitChar(c) || c == '.') ? 1 : 0;
}
