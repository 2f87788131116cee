/*
 * Starts the program with different command lines and checks what each start leaves in the
 * settings, the fields, the title and the message boxes. A test hands its arguments to run() with
 * a callback, and the callback inspects the main window it is given. Where the outcome is checked
 * after run() returns, the callback first copies it out. The last test differs: the program ends
 * in a child process, so the report file is what the parent can check.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cfenv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/engine_state.h"
#include "files/places.h"
#include "present/output_formats.h"
#include "scenario.h"
#include "window/main_window_state.h"

TEST_F(Scenario, CommandLineSettings) {
  // Order matters for arguments that contradict each other: noautoclip comes after autoclip and
  // wins, so the box ends up unchecked. All nine arguments must be accepted, or the check for an
  // empty list of message boxes fails.
  run({"deutsch", "7", "hexadecimal", "radial", "clipvar", "autoclip", "noautoclip", "small", "big"}, [](Window w) {
    EXPECT_EQ(engine.language, German);
    EXPECT_EQ(spinValue(w, PrecisionSpin), 7);
    EXPECT_EQ(listSelection(w, OutputFormatList), Hexadecimal);
    EXPECT_EQ(engine.angleMode, 0);
    EXPECT_TRUE(isChecked(w, ClipvarBox));
    EXPECT_FALSE(isChecked(w, AutoclipBox));
    EXPECT_TRUE(driverMessageBoxes().empty());
    driverType(w, FormulaField, "255");
    EXPECT_EQ(text(w, ResultField), "FF");
  });
}

TEST_F(Scenario, PrecisionArguments) {
  struct Row { const char* argument; int precision; };
  // The leading digits decide and the rest is dropped: "12.5" stops at the point and gives 12,
  // "5abc" gives 5.
  const Row rows[] = {{"16", 16}, {"1", 1}, {"10", 10}, {"5abc", 5}, {"12.5", 12}, {"1x", 1}};
  for (const Row& r : rows) {
    driverReset();
    // No row expects -1, so a callback that never ran fails the comparison.
    int seen = -1;
    static int* out;
    out = &seen;
    run({r.argument}, [](Window w) { *out = spinValue(w, PrecisionSpin); });
    EXPECT_EQ(seen, r.precision) << r.argument;
  }
}

// The boxes come before the main window, one for each argument that no rule takes.
TEST_F(Scenario, UnknownArgumentsGetAMessageEach) {
  static std::vector<RecordedMessageBox> boxes;
  // Two of the five arguments are accepted, the format and the path. 17 is one above the 16 that
  // PrecisionArguments gets through, and the empty argument is reported like any other.
  run({"17", "hexadecimal", "foo", "", "C:\\calc\\mydata.txt"}, [](Window) { boxes = driverMessageBoxes(); });
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "Numora commandline parameter \"17\" not O.K.");
  EXPECT_EQ(boxes[1].text, "Numora commandline parameter \"foo\" not O.K.");
  EXPECT_EQ(boxes[2].text, "Numora commandline parameter \"\" not O.K.");
  EXPECT_EQ(boxes[0].style, MessageBoxStyle::Ok);
  driverReset();
  // The German box text shows that "deutsch" is already in force when the argument after it is
  // refused.
  run({"deutsch", "bar"}, [](Window) { boxes = driverMessageBoxes(); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "fehlerhafter Numora Kommandozeilenparameter \"bar\"");
}

TEST_F(Scenario, HistoryFileNameGoesIntoTheTitle) {
  run({"mydata.txt"}, [](Window w) { EXPECT_EQ(text(w, 0), kNumoraTitle + " mydata.txt"); });
  // With a folder in front of the name the title stays plain, although the argument is accepted
  // without a message box.
  run({"C:\\calc\\mydata.txt"}, [](Window w) { EXPECT_EQ(text(w, 0), kNumoraTitle); });
}

TEST_F(Scenario, StartFormulaIsEvaluatedAtOnce) {
  // The semicolon ends the formula, and the blank before X is skipped: 2+3 goes to the formula
  // field, 4 to the X field.
  run({"input:2+3; X=4"}, [](Window w) {
    EXPECT_EQ(text(w, FormulaField), "2+3");
    EXPECT_EQ(text(w, XField), "4");
    EXPECT_EQ(text(w, ResultField), "5.0000");
    EXPECT_EQ(text(w, StatusLine).rfind(kNumoraTitle, 0), 0u);
  });
}

TEST_F(Scenario, IconizedStartsMinimized) {
  run({"iconized"}, [](Window w) { EXPECT_FALSE(isVisible(w, 0)); });
  // The later argument wins again, so this start is visible.
  run({"iconized", "maximized"}, [](Window w) { EXPECT_TRUE(isVisible(w, 0)); });
}

// A real fault outside the engine: the user is asked, the report goes to the clipboard and to
// a file, and the program ends with exit code 1.
TEST_F(Scenario, CrashGuardKeepsTheFormulaAndEndsWithOne) {
  // the death test's child runs this body again: it takes the parent's folder from the environment
  std::string directory;
  if (const char* inherited = std::getenv("NUMORA_CRASH_TEST_DIR")) {
    directory = inherited;
  } else {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char made[] = "/tmp/numora-crash-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    directory = made;
    setenv("NUMORA_CRASH_TEST_DIR", made, 1);
  }
  setenv("XDG_STATE_HOME", directory.c_str(), 1);
  EXPECT_EXIT(
      {
        driverScriptAnswers({MessageBoxAnswer::Yes});
        const std::string ownFolder = folder;  // the child ends without its tear-down
        run({}, [&ownFolder](Window w) {
          driverType(w, XField, "5");
          driverType(w, FormulaField, "X*2 [x]");
          std::error_code ignored;
          std::filesystem::remove_all(ownFolder, ignored);
          // Nothing after the signal runs in the child, so the removal of its own folder has to
          // come before it.
          std::raise(SIGFPE);
        });
      },
      ::testing::ExitedWithCode(1), "");
  std::ifstream report(crashReportPath(), std::ios::binary);
  std::stringstream content;
  content << report.rdbuf();
  EXPECT_EQ(content.str(), "X*2 [x]\r\nX = 5\r\n" + kNumoraTitle + " OS/2");
  // The folder is about to go: a repeat of this test in the same process must not inherit its
  // name.
  unsetenv("NUMORA_CRASH_TEST_DIR");
  std::error_code ignored;
  std::filesystem::remove_all(directory, ignored);
}
