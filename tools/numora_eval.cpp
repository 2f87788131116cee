// numora-eval: the calculator's evaluation on the command line. Each formula is evaluated as the
// main window evaluates its formula field, and one line is printed: the result as the result
// field shows it, or the status line's message.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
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

const char* const kUsage =
    "numora-eval [OPTIONS] [FORMULA...]\n"
    "Each FORMULA (or, when none is given, each line of standard input, a trailing CR dropped) is\n"
    "evaluated as the calculator's main window evaluates its formula field with these settings, and one\n"
    "line is printed: the result text as the result field shows it, or \"error: \" followed by the\n"
    "status-line message (the three-blank message prints as \"error:    \").\n"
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
    "Exit status: 0 when every formula gave a result, 1 when one or more gave an error, 2 on a usage\n"
    "error or when the output cannot be written (with a message on standard error). --help prints\n"
    "this usage, --version the version.\n";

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
      std::fputs(kUsage, stdout);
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

std::string outputLine(const Options& options, int ok) {
  std::string line;
  if (options.value && !lastValueText().empty()) {
    line = cp850ToUtf8(lastValueText(), true);
  } else if (ok) {
    line = cp850ToUtf8(present.resultText, true);
  } else {
    line = "error: " + cp850ToUtf8(engine.errorText, true);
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
    line = ok ? cp850ToUtf8(fields.solution, true) : "error: " + cp850ToUtf8(fields.message, true);
  } else {
    ok = evaluateAsWindow(fields);
    if (options.value && !lastValueText().empty()) ok = 1;
    line = outputLine(options, ok);
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  return ok;
}

// A full disk or a closed standard output: the results did not arrive, which no exit status of
// the formulas may hide.
int outputFailed() {
  std::fprintf(stderr, "numora-eval: cannot write the output: %s\n",
               errno != 0 ? std::strerror(errno) : "write error");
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
  hooks.variables.context = &fields;
  detectDivisionFlaw();
  engine.language = options.german ? German : English;
  engine.angleMode = options.radians ? Radians : Degrees;
  engine.intFormat.width = options.width;
  engine.intFormat.isSigned = !options.isUnsigned;
  present.outputFormat = options.format;
  present.precision = options.precision;

  bool allGood = true;
  if (!options.formulas.empty()) {
    for (const std::string& formula : options.formulas) {
      allGood = evaluateOne(options, formula, fields) && allGood;
      if (std::ferror(stdout)) return outputFailed();
    }
  } else {
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      allGood = evaluateOne(options, line, fields) && allGood;
      if (std::ferror(stdout)) return outputFailed();
    }
  }
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return outputFailed();
  return allGood ? 0 : 1;
}
