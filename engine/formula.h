// The engine's top-level operation: a whole formula text becomes the text of its value, or
// fails with a worded message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_state.h"

// Rewrites `text` in place into its value text; 1 on success (errorText empty), else 0.
[[nodiscard]] int evaluateFormula(std::string& text, int topLevel);

// One computation of a prepared formula that depends on the unknown's value. Its operands are
// registers, which hold such values, or constants; its value goes into register `out`.
struct PreparedStep {
  enum Kind : unsigned char { Operator, Function, Negation };
  Kind kind = Operator;
  char op = 0;
  bool leftConstant = false, rightConstant = false;
  bool percent = false;  // the right operand had a % behind it
  int function = 0;
  std::uint32_t left = 0, right = 0, out = 0;
  ExtReal leftValue = 0, rightValue = 0;
};

// A top-level result that is one computed value, handed over without its value text.
struct HeldValue {
  bool held = false;
  ExtReal value = 0;
};

// As evaluateFormula(text, 1), except that a result that is one finite computed value is left in
// `held` and `text` keeps the formula: valueText(held.value) is the text evaluateFormula would
// leave, and it reads back to held.value. Any other outcome is that of evaluateFormula.
[[nodiscard]] int evaluateFormulaHeld(std::string& text, HeldValue& held);

// A formula that is evaluated again and again with nothing changed but the value of one unknown,
// as the solver's probes do: what does not depend on the value is done once.
struct PreparedFormula {
  std::string text;                 // the formula, one character at each place of the value
  std::vector<std::size_t> probes;  // those places, ascending
  std::string failure;              // the message every evaluation ends with, if any
  std::string working;              // the working copy, the pairs without the unknown resolved
  std::vector<ExtReal> values;      // what the working copy's value marks stand for
  bool holdsOperator = false;       // the working copy holds an operator besides the value
  bool constant = false;            // no value goes in: the outcome below is every evaluation's
  int constantReturn = 0;
  std::string constantText, constantMessage;
  // The rest as value steps, when every number of the working copy reads without a failure and
  // every step that does not depend on the value succeeds: a probe runs them on values, and only
  // a probe whose step fails is evaluated as text, for its message.
  bool stepsUsable = false;
  std::vector<PreparedStep> steps;
  std::vector<std::uint32_t> valueRegisters;  // the registers the value goes into
  std::uint32_t registers = 0, result = 0;
  IntFormat intFormat;  // the mode the steps without the value were computed in
};

// The working copy's stand-in for the unknown's value.
inline constexpr char kProbeMark = '\x02';

// Prepares `text`, whose characters at `probes` each stand for the unknown's value (in brackets,
// as the variable substitution puts it). 0 when the formula cannot be prepared (the value would
// be the character of a #a code): it is then evaluated as a whole each time.
[[nodiscard]] int prepareFormula(const std::string& text, const std::vector<std::size_t>& probes, PreparedFormula& prepared);

// As evaluateFormula(the text with `value` at every place, 1), for a value in the form "%0.20Le":
// the same return, message and text, the value text on success and the formula on failure.
[[nodiscard]] int evaluatePrepared(const PreparedFormula& prepared, const std::string& value, std::string& text);
