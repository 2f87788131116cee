// numora-eval: the calculator's evaluation on the command line. Each formula is evaluated as the
// main window evaluates its formula field, and one line is printed: the result as the result
// field shows it, or the status line's message.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/capacities.h"
#include "engine/code_page.h"
#include "engine/engine_state.h"
#include "engine/operators.h"
#include "engine/variables.h"
#include "numora_version.h"
#include "present/evaluation_path.h"
#include "present/output_formats.h"
#include "solver/regression.h"
#include "solver/solver.h"

namespace {

// The usage text, filled in with the status line's limit and (twice) the length of the longest
// line of standard input that is evaluated.
const char* const kUsage =
    "numora-eval [OPTIONS] [FORMULA...]\n"
    "Each FORMULA (or, when none is given, each line of standard input, a trailing CR dropped) is\n"
    "evaluated as the calculator's main window evaluates its formula field with these settings, and one\n"
    "line is printed: the result text as the result field shows it, or \"error: \" followed by the\n"
    "status-line message, of at most %d characters as the status line holds (the three-blank message\n"
    "prints as \"error:    \").\n"
    "  --format F      output format: index 0-15 or its exact list text (\"fraction a b/c\"); default 0\n"
    "  --precision N   digits after the separator, 0-16; default 4\n"
    "  --int W         integer mode of W = 1, 2 or 4 bytes; default floating-point mode\n"
    "  --unsigned      unsigned integers (default signed)\n"
    "  --radians       angles in radians (default degrees)\n"
    "  --german        German messages\n"
    "  --var L=TEXT    the text of variable field L (V, W, X, Y or Z, either case); repeatable\n"
    "  --solve L       solve the formula for L (V, W, X or Y) as the Regression window's button does,\n"
    "  --target TEXT   with TEXT in its target field; print the text the unknown's field receives\n"
    "  --warnings      append a TAB and the warnings line to each output line\n"
    "  --value         print the engine's value text instead of the formatted result\n"
    "Input and output are UTF-8, converted to and from code page 850 at the boundary.\n"
    "Lines of standard input are evaluated up to %zu bytes long. A longer line is read\n"
    "past, not evaluated: its output line is \"error: line too long: more than %zu bytes\".\n"
    "Exit status: 0 when every formula gave a result, 1 when one or more gave an error or a line was\n"
    "too long, 2 on a usage error, when the input cannot be read, when the output cannot be written or\n"
    "when memory runs out (with a message on standard error). --help prints this usage, --version the\n"
    "version.\n";

// The message of a line of standard input longer than kInputLineLimit.
constexpr MessagePair kLineTooLong = {"line too long: more than %zu bytes", "Zeile zu lang: mehr als %zu Bytes"};

struct Options {
  int format = NormalDot;
  int precision = 4;
  int width = 0;
  bool isUnsigned = false;
  bool radians = false;
  bool german = false;
  std::string fields[5];  // V, W, X, Y, Z in code page 850
  bool warnings = false;
  bool value = false;
  char solveFor = 0;
  bool haveTarget = false;
  std::string target;
  std::vector<std::string> formulas;
};

constexpr char kLetters[5] = {'V', 'W', 'X', 'Y', 'Z'};
constexpr int kFieldIds[5] = {FieldV, FieldW, FieldX, FieldY, FieldZ};

int usageError(const std::string& problem) {
  std::fprintf(stderr, "numora-eval: %s\nTry 'numora-eval --help'.\n", problem.c_str());
  return 2;
}

bool parseInt(const std::string& text, int low, int high, int& value) {
  if (text.empty() || text.size() > 3) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < low || v > high) return false;
  value = v;
  return true;
}

int letterIndex(char letter) {
  const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  for (int i = 0; i < 5; ++i)
    if (kLetters[i] == upper) return i;
  return -1;
}

// Returns -1 when the options are good, else the exit status to end with.
int parseOptions(int argc, char** argv, Options& options) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      options.formulas.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help") {
      std::printf(kUsage, kStatusLimit, kInputLineLimit, kInputLineLimit);
      return 0;
    }
    if (arg == "--version") {
      std::printf("numora-eval %s\n", kNumoraVersion);
      return 0;
    }
    const bool takesValue = arg == "--format" || arg == "--precision" || arg == "--int" || arg == "--var" ||
                            arg == "--solve" || arg == "--target";
    std::string value;
    if (takesValue) {
      if (i + 1 >= argc) return usageError(arg + " needs a value");
      value = argv[++i];
    }
    if (arg == "--format") {
      int index = -1;
      if (!parseInt(value, 0, kOutputFormatCount - 1, index)) {
        for (int f = 0; f < kOutputFormatCount; ++f)
          if (value == kOutputFormatNames[f]) index = f;
      }
      if (index < 0) return usageError("unknown output format '" + value + "'");
      options.format = index;
    } else if (arg == "--precision") {
      if (!parseInt(value, 0, kMaxPrecision, options.precision)) return usageError("precision must be 0 to 16");
    } else if (arg == "--int") {
      int width = 0;
      if (!parseInt(value, 1, 4, width) || width == 3) return usageError("integer width must be 1, 2 or 4");
      options.width = width;
    } else if (arg == "--unsigned") {
      options.isUnsigned = true;
    } else if (arg == "--radians") {
      options.radians = true;
    } else if (arg == "--german") {
      options.german = true;
    } else if (arg == "--var") {
      const int index = value.size() >= 2 && value[1] == '=' ? letterIndex(value[0]) : -1;
      if (index < 0) return usageError("--var takes L=TEXT with L one of V, W, X, Y, Z");
      options.fields[index] = utf8ToCp850(value.substr(2));
    } else if (arg == "--solve") {
      const int index = value.size() == 1 ? letterIndex(value[0]) : -1;
      if (index < 0 || index == 4) return usageError("--solve takes one of V, W, X, Y");
      options.solveFor = kLetters[index];
    } else if (arg == "--target") {
      options.haveTarget = true;
      options.target = utf8ToCp850(value);
    } else if (arg == "--warnings") {
      options.warnings = true;
    } else if (arg == "--value") {
      options.value = true;
    } else {
      return usageError("unknown option " + arg);
    }
  }
  if (options.haveTarget != (options.solveFor != 0)) return usageError("--solve and --target go together");
  return -1;
}

// The main window's variable fields, as the options filled them.
struct Fields {
  std::string texts[5];
  std::string formula;  // the formula field, evaluated again when the Z field changes
  // the Regression window
  std::string target;
  std::string message;
  std::string solution;
  bool solved = false;
};

std::string readField(int fieldId, void* context) {
  const Fields& fields = *static_cast<const Fields*>(context);
  for (int i = 0; i < 5; ++i)
    if (kFieldIds[i] == fieldId) return fields.texts[i];
  return std::string();
}

// The Z rule's steps here: the evaluation and the Z field of the options.
ZFieldSteps zFieldSteps(Fields& fields) {
  ZFieldSteps steps;
  steps.evaluate = [](void* context) { evaluateForDisplay(static_cast<Fields*>(context)->formula); };
  steps.readZField = [](void* context) { return static_cast<Fields*>(context)->texts[4]; };
  steps.emptyZField = [](void* context) { static_cast<Fields*>(context)->texts[4].clear(); };
  steps.context = &fields;
  return steps;
}

// As the window's Z field notification.
void setZField(const std::string& text, void* context) {
  Fields& fields = *static_cast<Fields*>(context);
  fields.texts[4] = text;
  zFieldChanged(zFieldSteps(fields));
}

// One formula as the window's formula-field change runs it.
int evaluateAsWindow(Fields& fields) {
  evaluateWithZRule(zFieldSteps(fields));
  return engine.errorText.empty() ? 1 : 0;
}

// The Regression window's side of a solve: its target field, its message box, and the field of
// the main window that receives the solution.
RegressionSeam regressionSeam(Fields& fields) {
  RegressionSeam seam;
  seam.readTarget = [](void* context) { return static_cast<Fields*>(context)->target; };
  seam.setTarget = [](const std::string& text, void* context) { static_cast<Fields*>(context)->target = text; };
  seam.showMessage = [](const std::string& text, void* context) { static_cast<Fields*>(context)->message = text; };
  seam.setUnknownField = [](int, const std::string& text, void* context) {
    Fields& f = *static_cast<Fields*>(context);
    f.solution = text;
    f.solved = true;
  };
  seam.context = &fields;
  return seam;
}

// The formula is shown first, as in the window, then the unknown's button is pressed.
int solveAsWindow(const Options& options, Fields& fields) {
  evaluateAsWindow(fields);
  resetSolver();
  fields.target = options.target;
  solver.formulaFieldText = fields.formula;
  constexpr int kButtons[4] = {RegressionSolveV, RegressionSolveW, RegressionSolveX, RegressionSolveY};
  runRegressionCommand(kButtons[letterIndex(options.solveFor)], regressionSeam(fields));
  return fields.solved ? 1 : 0;
}

// A message as the status line shows it: the line holds kStatusLimit characters, and a message
// that names a long piece of the formula ends there.
std::string statusLineText(const std::string& message) {
  return cp850ToUtf8(message.substr(0, kStatusLimit), true);
}

std::string outputLine(const Options& options, int ok) {
  std::string line;
  if (options.value && !lastValueText().empty()) {
    line = cp850ToUtf8(lastValueText(), true);
  } else if (ok) {
    line = cp850ToUtf8(present.resultText, true);
  } else {
    line = "error: " + statusLineText(engine.errorText);
  }
  if (options.warnings) line += "\t" + cp850ToUtf8(warningsLine());
  return line;
}

// `fields` is the one the variable hooks were given; each formula starts it afresh.
int evaluateOne(const Options& options, const std::string& utf8Formula, Fields& fields) {
  fields = Fields{};
  for (int i = 0; i < 5; ++i) fields.texts[i] = options.fields[i];
  fields.formula = utf8ToCp850(utf8Formula);
  resetVariables();
  variables.storedZText = fields.texts[4];
  engine.errorText.clear();
  present.resultText.clear();
  std::string line;
  int ok;
  if (options.solveFor) {
    ok = solveAsWindow(options, fields);
    line = ok ? cp850ToUtf8(fields.solution, true) : "error: " + statusLineText(fields.message);
  } else {
    ok = evaluateAsWindow(fields);
    if (options.value && !lastValueText().empty()) ok = 1;
    line = outputLine(options, ok);
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  return ok;
}

// The output line of an input line over the limit, written at once: an endless line gets its
// answer while it is still being read past.
void refuseLine(const Options& options) {
  char message[80];
  std::snprintf(message, sizeof message, chooseText(kLineTooLong), kInputLineLimit);
  std::string line = "error: " + cp850ToUtf8(message, true);
  if (options.warnings) line += '\t';
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

// Standard input in blocks, cut into lines. A line longer than kInputLineLimit is refused as soon
// as it grows past the limit and then read past to its end, so that no line is held beyond the
// limit, not even an endless one.
struct LineReader {
  std::vector<char> block = std::vector<char>(std::size_t{1} << 16);
  std::size_t at = 0;
  std::size_t end = 0;
  bool ended = false;     // the end of the input, or a read error
  bool skipping = false;  // inside a refused line
  int error = 0;          // errno of the read that failed
};

enum class LineRead { Line, TooLong, End, Failed };

// The next block of the input; false at its end or on a read error.
bool fillBlock(LineReader& reader) {
  while (!reader.ended) {
    const ssize_t n = read(STDIN_FILENO, reader.block.data(), reader.block.size());
    if (n > 0) {
      reader.at = 0;
      reader.end = static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) {
      reader.ended = true;
    } else if (errno != EINTR) {
      reader.error = errno;
      reader.ended = true;
    }
  }
  return false;
}

// Appends without letting the text's room grow past the limit (and a CR behind it).
void appendWithinLimit(std::string& line, const char* from, std::size_t length) {
  const std::size_t needed = line.size() + length;
  if (needed > line.capacity()) line.reserve(std::min(std::max(needed, 2 * line.capacity()), kInputLineLimit + 1));
  line.append(from, length);
}

// The next line without its newline and a CR before it. A line at the end of the input without
// a newline is a line; an input that ends with a newline has no empty line behind it.
LineRead nextLine(LineReader& reader, std::string& line) {
  line.clear();
  bool started = false;
  for (;;) {
    if (reader.at == reader.end && !fillBlock(reader)) {
      if (reader.error != 0) return LineRead::Failed;
      if (!started) return LineRead::End;
      break;
    }
    const char* from = reader.block.data() + reader.at;
    const char* newline = static_cast<const char*>(std::memchr(from, '\n', reader.end - reader.at));
    const std::size_t length = newline ? static_cast<std::size_t>(newline - from) : reader.end - reader.at;
    reader.at += newline ? length + 1 : length;
    if (reader.skipping) {
      reader.skipping = newline == nullptr;
      continue;
    }
    started = true;
    if (line.size() + length > kInputLineLimit + 1) {
      line.clear();
      reader.skipping = newline == nullptr;
      return LineRead::TooLong;
    }
    appendWithinLimit(line, from, length);
    if (newline) break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kInputLineLimit) {
    line.clear();
    return LineRead::TooLong;
  }
  return LineRead::Line;
}

// A full disk or a closed standard output: the results did not arrive, which no exit status of
// the formulas may hide.
int outputFailed() {
  std::fprintf(stderr, "numora-eval: cannot write the output: %s\n",
               errno != 0 ? std::strerror(errno) : "write error");
  return 2;
}

// The answers so far go out first, so that the message says where they end.
int inputFailed(int error) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return outputFailed();
  std::fprintf(stderr, "numora-eval: cannot read the input: %s\n", std::strerror(error));
  return 2;
}

int outOfMemory(std::size_t number, bool fromArguments) {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return outputFailed();
  std::fprintf(stderr, "numora-eval: out of memory at %s %zu; nothing after it was evaluated\n",
               fromArguments ? "formula" : "line", number);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const int status = parseOptions(argc, argv, options);
  if (status == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout))) return outputFailed();
  if (status >= 0) return status;

  resetEngine();
  resetPresent();
  // no speaker and no pointer here; the variable fields are the options'
  Fields fields;
  hooks = EngineHooks{};
  hooks.variables.readField = readField;
  hooks.variables.setZField = setZField;
  hooks.variables.zFieldEcho = ZFieldEcho::Evaluates;  // setZField runs the Z rule's evaluation every time
  hooks.variables.context = &fields;
  detectDivisionFlaw();
  engine.language = options.german ? German : English;
  engine.angleMode = options.radians ? Radians : Degrees;
  engine.intFormat.width = options.width;
  engine.intFormat.isSigned = !options.isUnsigned;
  present.outputFormat = options.format;
  present.precision = options.precision;

  bool allGood = true;
  std::size_t number = 0;  // of the formula or line being evaluated, for a message
  try {
    if (!options.formulas.empty()) {
      for (const std::string& formula : options.formulas) {
        ++number;
        allGood = evaluateOne(options, formula, fields) && allGood;
        if (std::ferror(stdout)) return outputFailed();
      }
    } else {
      LineReader reader;
      std::string line;
      for (;;) {
        ++number;
        const LineRead read = nextLine(reader, line);
        if (read == LineRead::End) break;
        if (read == LineRead::Failed) return inputFailed(reader.error);
        if (read == LineRead::TooLong) {
          refuseLine(options);
          allGood = false;
        } else {
          allGood = evaluateOne(options, line, fields) && allGood;
        }
        if (std::ferror(stdout)) return outputFailed();
      }
    }
  } catch (const std::bad_alloc&) {
    return outOfMemory(number, !options.formulas.empty());
  }
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return outputFailed();
  return allGood ? 0 : 1;
}
