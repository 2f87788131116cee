// numora-eval as a script sees it: arguments and standard input in, lines and an exit status out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Outcome {
  std::string out;
  int status;
};

std::string quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// What a shell command line prints on its standard output, and its exit code.
Outcome runCommand(const std::string& command) {
  Outcome r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {"popen failed", -1};
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  const int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
  std::string command = "printf '%s' " + quoted(input) + " | " + quoted(NUMORA_EVAL);
  for (const std::string& a : args) command += " " + quoted(a);
  return runCommand(command + " 2>&1");
}

struct CliCase {
  std::vector<std::string> args;
  const char* out;
  int status;
};

}  // namespace

TEST(NumoraEval, OneLinePerFormula) {
  const CliCase cases[] = {
      {{"2+3*4"}, "14.0000\n", 0},
      {{"--german", "5/0"}, "error: Division durch Null\n", 1},
      {{"--format", "fraction a b/c", "2.75"}, " 2 3/4\n", 0},
      {{"--format", "11", "2.75"}, " 2 3/4\n", 0},
      {{"1+1", "5/0", "2"}, "2.0000\nerror: division by zero\n2.0000\n", 1},
      {{""}, "error:    \n", 1},
      {{"--precision", "0", "-5+3"}, "-2\n", 0},
      {{"--", "--5"}, "5.0000\n", 0},
      {{"--radians", "--precision", "6", "sin(Pi/2)"}, "1.000000\n", 0},
      {{"5&3"}, "error: press prg and choose integer\n", 1},
      {{"--german", "5&3"}, "error: dr\xC3\xBC" "cken Sie prg und w\xC3\xA4hlen Integer\n", 1},
      {{"--int", "1", "--warnings", "100+100"}, "-56.0000\tcalc overflow\n", 0},
      {{"--int", "1", "--unsigned", "--warnings", "0-1", "5&3"}, "255.0000\tcalc overflow\n1.0000\t\n", 0},
      {{"--int", "1", "--warnings", "--german", "200+1"}, "-55.0000\tVar \xC3\x9C" "berlauf\n", 0},
      {{"--int", "4", "--warnings", "1<20000"}, "error: result too large: 1.00e+00 < 2.00e+04\t\n", 1},
      {{"--value", "-5", "2*3"}, "m5\n6.00000000000000000000e+00\n", 0},
      {{"--format", "ASCII", "132"}, "\xC3\xA4\n", 0},
      {{"--format", "ASCII", "1"}, "\xE2\x98\xBA\n", 0},  // a control code shows as its glyph
      {{"#a\xC3\xA4"}, "132.0000\n", 0},
      {{"--format", "hexadecimal", "-1"}, "error: negative number not allowed\n", 1},
  };
  for (const CliCase& c : cases) {
    const Outcome r = run(c.args);
    std::string label;
    for (const std::string& a : c.args) label += "[" + a + "]";
    EXPECT_EQ(r.out, c.out) << label;
    EXPECT_EQ(r.status, c.status) << label;
  }
}

TEST(NumoraEval, ReadsStandardInputWhenNoFormulaIsGiven) {
  Outcome r = run({}, "2+3*4\n1/4\r\n");
  EXPECT_EQ(r.out, "14.0000\n0.2500\n");
  EXPECT_EQ(r.status, 0);
  r = run({}, "1\n(\n");
  EXPECT_EQ(r.out, "1.0000\nerror: ) missing\n");
  EXPECT_EQ(r.status, 1);
}

TEST(NumoraEval, VariablesAndTheirZ) {
  const CliCase cases[] = {
      {{"--var", "X=3+4", "2*X"}, "14.0000\n", 0},
      {{"--var", "X=X", "X"}, "error: ! recursion\n", 1},
      {{"--var", "x=2", "--var", "Y=X*10", "y+1"}, "21.0000\n", 0},
      {{"X"}, "error: X  variable entryfield empty\n", 1},
      {{"--var", "Z=5", "Z*2", "3"}, "10.0000\n3.0000\n", 0},
      {{"--var", "Z=5", "--var", "X=Z+1", "X"}, "6.0000\n", 0},
      {{"--german", "Y"}, "error: Y  Variable Eingabefeld leer\n", 1},
  };
  for (const CliCase& c : cases) {
    const Outcome r = run(c.args);
    EXPECT_EQ(r.out, c.out) << c.args.back();
    EXPECT_EQ(r.status, c.status) << c.args.back();
  }
}

TEST(NumoraEval, SolvesForTheUnknown) {
  const CliCase cases[] = {
      {{"--solve", "X", "--target", "2", "X^2"}, "1.4142\n", 0},
      {{"--solve", "X", "--target", "-1", "X^2"}, "error: wanted value is imaginary\n", 1},
      {{"--solve", "x", "--target", "X+1", "--var", "X=1", "X^2"}, "1.6180\n", 0},
      {{"--solve", "V", "--target", "5", "X+5"}, "error: V in entry field missing\n", 1},
      {{"--precision", "2", "--solve", "Y", "--target", "10", "Y*4"}, "2.50\n", 0},
      // a formula with Z takes the unprepared path, whose Z update re-evaluates inside the solve
      {{"--solve", "X", "--target", "3.5", "--var", "Z=1", "--var", "X=-5", "int(X)+2+Z*0"},
       "error: no X value found\n", 1},
  };
  for (const CliCase& c : cases) {
    const Outcome r = run(c.args);
    EXPECT_EQ(r.out, c.out) << c.args.back();
    EXPECT_EQ(r.status, c.status) << c.args.back();
  }
}

TEST(NumoraEval, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {"--format", "16", "1"}, {"--format", "fraction"}, {"--precision", "17", "1"}, {"--int", "3", "1"},
      {"--var", "Q=1", "1"},   {"--solve", "Z", "--target", "1", "Z"}, {"--solve", "X", "X"},
      {"--target", "1", "X"},  {"--bogus"}, {"--precision"},
  };
  for (const auto& args : bad) {
    const Outcome r = run(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_NE(r.out.find("numora-eval: "), std::string::npos) << args[0];
  }
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("numora-eval [OPTIONS] [FORMULA...]\n", 0), 0u);
  const Outcome version = run({"--version", "1+"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "numora-eval 4.10\n");
}

namespace {

// Runs a shell command line around numora-eval ("@" stands for it), its standard error caught.
Outcome shell(const std::string& line) {
  std::string command;
  for (char c : line) command += c == '@' ? quoted(NUMORA_EVAL) : std::string(1, c);
  return runCommand(command);
}

}  // namespace

TEST(NumoraEval, OutputThatCannotBeWrittenExitsWithTwoAndOneLine) {
  const char* const lines[] = {
      "@ 2+3 2>&1 >/dev/full",                  // a full disk
      "@ 2+3 5/0 2>&1 >/dev/full",              // a formula's error does not hide it
      "printf '1\\n2\\n' | @ 2>&1 >/dev/full",  // lines from standard input
      "@ 2+3 2>&1 >&-",                         // a closed standard output
      "@ --help 2>&1 >/dev/full",
  };
  for (const char* line : lines) {
    const Outcome r = shell(line);
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.out.rfind("numora-eval: cannot write the output: ", 0), 0u) << line << ": " << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << line << ": " << r.out;
  }
}

TEST(NumoraEval, NulShowsAsItsSymbolNeverAsARawByte) {
  // a NUL read from standard input is a name the engine does not know, and its message names it
  const Outcome r = shell("printf '\\000+1\\n' | @ 2>&1");
  EXPECT_EQ(r.out, "error: \xE2\x90\x80 ?\n");
  EXPECT_EQ(r.out.find('\0'), std::string::npos);
  EXPECT_EQ(r.status, 1);
}
