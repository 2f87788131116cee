// The engine's shared state: the buffers it exchanges with its callers, the settings it reads,
// and the choice between the English and the German form of a message.
#pragma once

#include <string>
#include <vector>

using ExtReal = long double;  // 80-bit extended on x86-64: 64-bit mantissa, round to nearest

enum class OperationKind { None = 0, Operator = 1, Number = 2, Function = 3 };

// What the engine is computing right now; the fault guard words its message from it.
struct CurrentOperation {
  OperationKind kind = OperationKind::None;
  ExtReal left = 0;   // left operand, or the argument of a function
  ExtReal right = 0;  // right operand
  char op = 0;
  std::string function;    // at most 19 characters
  std::string numberText;  // the decimal number text being read
};

struct IntFormat {
  int width = 0;     // 0 = floating-point mode, else 1, 2 or 4 bytes
  bool isSigned = true;
};

enum Language { English = 0, German = 1 };

// How the trigonometric functions read and give angles.
enum AngleMode { Radians = 0, Degrees = 1 };

// A text the program shows in the language in force.
struct MessagePair {
  const char* english;
  const char* german;
};

// What an integer step may count besides its value; the warnings line words each slot.
enum Warning { VarOverflow, VarTruncate, CalcOverflow, CalcUnderflow, kWarningCount };

struct EngineState {
  // The working buffer: the caller puts the formula here, evaluateFormula leaves the value text.
  std::string formulaText;
  // Empty means success; three blanks mean "incomplete formula, show nothing".
  std::string errorText;
  // One counter per Warning; only the callers reset them.
  int warningCounters[kWarningCount] = {};
  CurrentOperation currentOperation;
  bool percentFlag = false;  // the last number read ended in %
  // The values computed so far in this evaluation. Inside an evaluation a computed value stands in
  // the text as a mark that names its slot; the value text is printed once, when the evaluation
  // ends. 21 significant digits read back to the same value, so nothing changes but the speed.
  std::vector<ExtReal> values;
  bool divisionFlaw = false;  // the processor's division needs the correction
  // Settings the engine reads and never writes.
  int language = English;
  AngleMode angleMode = Degrees;
  IntFormat intFormat;
};

extern EngineState engine;

// Back to the program's start values.
void resetEngine();

const char* chooseText(const char* english, const char* german);
inline const char* chooseText(const MessagePair& words) { return chooseText(words.english, words.german); }

// The first character of a value mark: kValueMark, then the slot's number.
inline constexpr char kValueMark = '\x01';

// The text that marks an incomplete formula.
inline constexpr const char* kIncomplete = "   ";
