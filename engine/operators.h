// The operator chain: one operator at a time, by precedence class, applied to its two
// neighbouring operands in floating-point or integer arithmetic, until one number is left.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/engine_state.h"

// Marks signs as `m`, keeps hexadecimal digit e from taking a sign, and in integer mode makes
// sure the text holds an operator.
void prepareForOperators(std::string& text);
// The first part of it alone: the signs and the hexadecimal e.
void markSigns(std::string& text);

// The same for the content of a bracket pair of a formula that was prepared as a whole: only a
// sign at its start is still to be marked.
void prepareBracketContent(std::string& text);

// Operator turns until no operator is left; 0 as soon as a turn leaves a message. The text ends
// as a value text.
[[nodiscard]] int resolveOperators(std::string& text);
// The same, leaving the computed value as a mark: inside an evaluation.
[[nodiscard]] int reduceOperators(std::string& text);

// One operator step on the texts of its two operands (signs written "-"): checks and reads them
// and computes the value under the fault guard; 1 with the value's mark in `mark`, else 0 with
// the message.
[[nodiscard]] int applyOperator(char op, std::string& left, std::string& right, std::string& mark);

// The same step on two values already read, the right one with a % behind it or not: 1 with the
// value.
[[nodiscard]] int operateOnValues(char op, ExtReal left, ExtReal right, bool percent, ExtReal& result);

// Its arithmetic alone, for a caller that guards a whole run of steps at once: a fault leaves its
// status raised and a failure its message in errorText.
ExtReal operatorValue(char op, ExtReal left, ExtReal right, bool percent);

// The steps of an operator chain in the order reduceOperators takes them. Operand j stands in
// front of operator j, the last one behind the last operator; a step joins its two operands into
// its left one.
struct ChainStep {
  std::size_t op, left, right;
};
void chainSteps(const std::string& operators, std::vector<ChainStep>& steps);

ExtReal correctedDivide(ExtReal a, ExtReal b);
void detectDivisionFlaw();

// The text in which a value travels: "%0.20Le" with every minus written as `m`.
std::string valueText(ExtReal value);

// A computed value as it stands in the text during an evaluation, and the way back.
std::string valueMark(ExtReal value);
bool isValueMark(const std::string& text);
// Replaces every value mark of the text by its value text.
void printValueMarks(std::string& text);

// "press prg and choose integer": bit operators need the integer mode.
const char* bitOperatorHint();
