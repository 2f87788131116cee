// The editing primitives of formula texts (the character classes are inline in the header).
#include "engine/text_primitives.h"

int deleteChars(std::string& text, int position, int count) {
  const int n = static_cast<int>(text.size());
  // Emptied here because the range check below refuses a count equal to the length.
  if (n == 1 && position == 0) {
    text.clear();
    return 0;
  }
  if (position < 0 || position >= n || count < 0 || count >= n) return n;
  // A count running past the end is cut: length 5, position 3, count 4 removes two characters and
  // returns 3.
  const int available = n - position;
  text.erase(static_cast<std::size_t>(position),
             static_cast<std::size_t>(count < available ? count : available));
  return static_cast<int>(text.size());
}

void insertText(const std::string& inserted, std::string& text, int position) {
  // Zero or less means the front; past the end appends.
  std::size_t at = position > 0 ? static_cast<std::size_t>(position - 1) : 0;
  if (at > text.size()) at = text.size();
  text.insert(at, inserted);
}
