// The one reader every value of the engine passes through: decimal, percent and based
// numbers, from formula texts and from the value texts that travel between steps.
#pragma once

#include <cstddef>
#include <string>

#include "engine/engine_state.h"

// 1 when the character at `pos` may stand inside a number, judged back to the text's start.
int isNumberChar(const std::string& text, std::size_t pos);

// Whether a base prefix ($ or #) stands in the operand before `pos`, back to the nearest operator
// or bracket: then hexadecimal letters and colons belong to the number.
bool prefixInOperand(const std::string& text, std::size_t pos);
// A walk from left to right carries that answer along instead of searching back for every
// character, which made a long hexadecimal number quadratic: the answer for pos + 1 from the
// answer for pos, and isNumberChar with the answer given.
bool prefixInOperandAfter(const std::string& text, std::size_t pos, bool prefixBefore);
int isNumberCharGiven(const std::string& text, std::size_t pos, bool prefix);

// 1 when every character is a number character; else "X is no digit" and 0.
[[nodiscard]] int checkOperandChars(const std::string& operand);

// Keeps only the last of several points.
void mergePoints(std::string& text);

// The leading decimal number of a text (sign, digits, point, exponent), 0 when there is none;
// a value beyond the range of ExtReal reads as an infinity. No message, no rewriting.
ExtReal leadingDecimal(const std::string& text);

// An operand that is only digits, at most 19 of them, with at most one point among them: its
// value, exactly as parseNumber reads it (which then leaves no message and no percent), and
// true; false for any other text, which is left to parseNumber.
bool readPlainDecimal(const char* begin, const char* end, ExtReal& value);

// The value a value mark (kValueMark and a slot number, engine.values) stands for.
ExtReal markedValue(const std::string& text);

// Reads one number text (it may rewrite it). On failure: the message in errorText, result 1.0.
ExtReal parseNumber(std::string& text);
