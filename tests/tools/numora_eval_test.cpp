// numora-eval as a script sees it: arguments and standard input in, lines and an exit status out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "engine/capacities.h"
#include "numora_version.h"
#include "tests/whole_file.h"

#if defined(__SANITIZE_ADDRESS__)
#define NUMORA_EVAL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUMORA_EVAL_SANITIZED 1
#endif
#endif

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
      // the Z update's evaluation leaves its value text for the probe it interrupted to go on with,
      // as every evaluation does, also when its result is formatted straight from the value
      {{"--int", "4", "--solve", "X", "--target", "X+1", "--var", "Z=7", "--var", "X=6", "Pi**Z"},
       "4294970315.5318\n", 0},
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
  EXPECT_EQ(version.out, std::string("numora-eval ") + kNumoraVersion + "\n");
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

namespace {

// The longest line numora-eval evaluates, as its --help states it.
std::size_t statedLineLimit() {
  const std::string help = shell("@ --help").out;
  const std::string before = "evaluated up to ";
  const std::size_t at = help.find(before);
  if (at == std::string::npos) return 0;
  return std::stoul(help.substr(at + before.size()));
}

// A shell command that writes `count` copies of the byte `byte` (octal, as tr takes it).
std::string bytes(std::size_t count, const char* octal) {
  return "head -c " + std::to_string(count) + " /dev/zero | tr '\\000' '" + octal + "'";
}

// Runs numora-eval in an address space of `kilobytes`. The sanitizers' allocator cannot start in
// one, so there it runs without the limit.
std::string withMemoryLimit(int kilobytes) {
#ifdef NUMORA_EVAL_SANITIZED
  static_cast<void>(kilobytes);
  return "@";
#else
  return "(ulimit -v " + std::to_string(kilobytes) + "; exec @)";
#endif
}

}  // namespace

TEST(NumoraEval, ALineOverTheLimitGetsOneErrorLineAndIsReadPast) {
  const std::size_t limit = statedLineLimit();
  ASSERT_EQ(limit, kInputLineLimit);
  const std::string page = wholeFile(NUMORA_EVAL_MANUAL);
  EXPECT_NE(page.find("up to " + std::to_string(limit) + " bytes"), std::string::npos) << "the manual page states it too";
  const std::string tooLong = "error: line too long: more than " + std::to_string(limit) + " bytes\n";
  // Blanks make an empty formula, the cheapest one to evaluate: the lines at the limit are answered
  // with its message. The stream of NULs is five times the limit, more than the memory allowed.
  const std::string input = "{ " + bytes(limit, "\\040") + "; printf '\\n'; " + bytes(limit, "\\040") +
                            "; printf '\\r\\n'; " + bytes(limit + 1, "\\040") + "; printf '\\n'; " +
                            bytes(5 * limit, "\\000") + "; printf '\\n3+3\\n'; }";
  Outcome r = shell(input + " | " + withMemoryLimit(160000) + " 2>&1");
  EXPECT_EQ(r.out, "error:    \nerror:    \n" + tooLong + tooLong + "6.0000\n");
  EXPECT_EQ(r.status, 1);
  // the last line, without a newline; German, and the warnings' TAB as on every line
  r = shell(bytes(limit + 2, "1") + " | @ --german --warnings 2>&1");
  EXPECT_EQ(r.out, "error: Zeile zu lang: mehr als " + std::to_string(limit) + " Bytes\t\n");
  EXPECT_EQ(r.status, 1);
}

// An endless line, as from /dev/zero: its error line comes while numora-eval still reads it.
TEST(NumoraEval, AnEndlessLineIsAnsweredWhileItIsRead) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int zero = open("/dev/zero", O_RDONLY);
    if (zero < 0 || dup2(zero, STDIN_FILENO) < 0 || dup2(out[1], STDOUT_FILENO) < 0) _exit(127);
    close(out[0]);
    execl(NUMORA_EVAL, NUMORA_EVAL, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string line;
  char c = 0;
  pollfd ready = {out[0], POLLIN, 0};
  // the deadline only keeps a hang from blocking the suite
  while (line.find('\n') == std::string::npos && poll(&ready, 1, 60000) > 0 && read(out[0], &c, 1) == 1) line += c;
  int status = 0;
  const bool stillReading = waitpid(child, &status, WNOHANG) == 0;
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  close(out[0]);
  EXPECT_EQ(line, "error: line too long: more than " + std::to_string(kInputLineLimit) + " bytes\n");
  EXPECT_TRUE(stillReading);
}

TEST(NumoraEval, AnErrorLineHoldsWhatTheStatusLineShows) {
  std::string nuls;  // 300 NULs, each shown as its symbol
  for (int i = 0; i < kStatusLimit; ++i) nuls += "\xE2\x90\x80";
  const std::string prefix = "Number too big: ";
  const struct {
    std::string input;
    std::string out;
  } cases[] = {
      // a name the engine does not know, with its " ?" behind the cut
      {bytes(1000000, "\\000"), "error: " + nuls + "\n"},
      {bytes(1000000, "1"), "error: " + prefix + std::string(kStatusLimit - prefix.size(), '1') + "\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = shell(c.input + " | @ 2>&1");
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.status, 1) << c.input;
  }
}

TEST(NumoraEval, InputThatCannotBeReadExitsWithTwoAndAMessage) {
  const Outcome r = shell("@ 2>&1 </");  // a folder as standard input
  EXPECT_EQ(r.out, "numora-eval: cannot read the input: Is a directory\n");
  EXPECT_EQ(r.status, 2);
}

TEST(NumoraEval, AnAllocationFailureExitsWithTwoAndAMessage) {
#ifdef NUMORA_EVAL_SANITIZED
  GTEST_SKIP() << "the sanitizers' allocator ends the process on a failed allocation instead of "
                  "throwing std::bad_alloc, and cannot start in a limited address space";
#endif
  // "1+1+…" of 4 MB needs a few hundred megabytes to evaluate; the lines before it are answered
  const Outcome r = shell("{ printf '2+2\\n'; yes 1+ | head -n 2000000 | tr -d '\\n'; printf '1\\n3+3\\n'; } | " +
                          withMemoryLimit(60000) + " 2>&1");
  EXPECT_EQ(r.out, "4.0000\nnumora-eval: out of memory at line 2; nothing after it was evaluated\n");
  EXPECT_EQ(r.status, 2);
}
