// The command-line rules, tried in order; the first that matches decides.
#include "frame/command_line.h"

#include "engine/capacities.h"
#include "engine/engine_state.h"
#include "platform/window_system.h"
#include "present/output_formats.h"
#include "window/main_window_state.h"

namespace {

// With start position 0, rfind can only match at the very beginning and does not search the rest
// of the text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The precision an argument gives: its first digit, or ten and the second digit behind a 1.
int precisionOf(const std::string& a) {
  // "12" gives 12, "1x" gives 1 and "25" gives 2. The caller has to make sure that the first
  // character is a digit, since the subtraction does not check it.
  if (a.size() > 1 && a[0] == '1' && isDigit(a[1])) return 10 + (a[1] - '0');
  return a[0] - '0';
}

struct Keyword {
  const char* text;
  // A plain function pointer, so the lambdas in the table capture nothing and work only on the
  // global state.
  void (*apply)();
};
// Matched whole and case-sensitively, which is why German has three spellings. The entries with an
// empty action are there so that their words count as recognised and raise no message.
const Keyword kKeywords[] = {
    {"deutsch", [] { engine.language = German; }},
    {"DEUTSCH", [] { engine.language = German; }},
    {"Deutsch", [] { engine.language = German; }},
    {"maximized", [] { mainState.minimizeAtStart = false; }},
    {"noautoclip", [] { mainState.autoclip = false; }},
    {"iconized", [] { mainState.minimizeAtStart = true; }},
    {"autoclip", [] { mainState.autoclip = true; }},
    {"clipvar", [] { mainState.clipvar = true; }},
    {"noclipvar", [] { mainState.clipvar = false; }},
    {"small", [] {}},
    {"big", [] {}},
    {"degree", [] { engine.angleMode = Degrees; }},
    {"radial", [] { engine.angleMode = Radians; }},
};

// True means that the argument is used up, even when it changed nothing. The order of the tests
// matters: the prefixes come before the search for an extension, so "input:a.txt" is a formula and
// not a history file.
bool applyArgument(const std::string& a) {
  for (const Keyword& k : kKeywords) {
    if (a == k.text) {
      k.apply();
      return true;
    }
  }
  if (startsWith(a, "input:")) {
    // The flag is kept apart from the text because "input:" alone is valid and gives an empty
    // formula.
    mainState.hasStartFormula = true;
    mainState.startFormula = a.substr(6);
    return true;
  }
  if (startsWith(a, "color:")) {
    mainState.hasColourFile = true;
    mainState.colourFile = a.substr(6);
    return true;
  }
  // Has to stand before the extension test, or "C:\HISTORY.TXT" would name the history file
  // instead of being ignored.
  if (a.size() > 1 && a[1] == ':') return true;  // a path with a drive letter
  for (const char* extension : {".TXT", ".txt", ".OSR", ".osr"}) {
    // The extension may stand anywhere in the argument, so "old.txt.bak" names the history file as
    // well, while "old.Txt" does not match.
    if (a.find(extension) != std::string::npos) {
      mainState.historyFileNamed = true;
      mainState.historyFile = a;
      return true;
    }
  }
  // Only the leading digits count, so text after them is ignored. The test for an empty argument
  // has to come first, because precisionOf reads the first character. A number above kMaxPrecision
  // is not cut down but falls through to the format names.
  if (!a.empty() && isDigit(a[0]) && precisionOf(a) <= kMaxPrecision) {
    present.precision = precisionOf(a);
    return true;
  }
  for (int f = 0; f < kOutputFormatCount; ++f) {
    if (a == kOutputFormatNames[f]) {
      // The index is what is stored, so the position of a name in kOutputFormatNames decides which
      // format it selects.
      present.outputFormat = f;
      return true;
    }
  }
  return false;
}

}  // namespace

// Arguments take effect one by one, and a rejected one does not stop those after it. The message
// uses the language set so far: "deutsch" turns only the reports of later arguments German.
void parseCommandLine(const std::vector<std::string>& arguments) {
  for (const std::string& a : arguments) {
    if (applyArgument(a)) continue;
    const std::string text = engine.language != English
                                 ? "fehlerhafter Numora Kommandozeilenparameter \"" + a + "\""
                                 : "Numora commandline parameter \"" + a + "\" not O.K.";
    messageBox(kNoWindow, text, MessageBoxStyle::Ok);
  }
}

// Changes no state, so it can be asked before parseCommandLine applies anything. When both words
// are given, the one that stands first wins.
InfoRequest infoRequest(const std::vector<std::string>& arguments) {
  for (const std::string& a : arguments) {
    if (a == "--help") return InfoRequest::Help;
    if (a == "--version") return InfoRequest::Version;
  }
  return InfoRequest::None;
}

std::string versionText() { return std::string("numora ") + kVersion + "\n"; }

// The text repeats by hand the keywords and the rule order of kKeywords and applyArgument, so a
// change there has to be made here too.
std::string usageText() {
  std::string text =
      "Usage: numora [ARGUMENT...]\n"
      "The calculator for whole formulas. Each argument is tried against these rules in order; the\n"
      "first that matches decides, and a later argument overrides an earlier one.\n"
      "  deutsch, DEUTSCH, Deutsch  German texts\n"
      "  maximized                  start in normal size (even when the settings say minimized)\n"
      "  noautoclip                 autoclip off\n"
      "  iconized                   start minimized\n"
      "  autoclip                   autoclip on: every result goes to the clipboard\n"
      "  clipvar                    clipvar on: earlier clipboard texts move on through Y, X, W, V\n"
      "  noclipvar                  clipvar off\n"
      "  small, big                 accepted; no effect\n"
      "  degree                     angles in degrees\n"
      "  radial                     angles in radians\n"
      "  input:FORMULA              FORMULA in the formula field at start\n"
      "  color:FILE                 load and save the button colours in FILE\n"
      "  C:...                      ignored: an argument whose second character is :\n"
      "  NAME                       an argument containing .TXT, .txt, .OSR or .osr names the\n"
      "                             history file (default HISTORY.TXT in the current folder)\n";
  // The limit and the format names below come from the same constants that applyArgument tests
  // against, so these lines follow a change by themselves.
  text += "  PRECISION                  0 to " + std::to_string(kMaxPrecision) +
          " digits: the first digit, or 1 and a second digit\n"
          "  FORMAT                     an output format by its exact name, as one argument:\n";
  for (int f = 0; f < kOutputFormatCount; ++f) text += std::string("                               \"") + kOutputFormatNames[f] + "\"\n";
  text +=
      "Any other argument is reported in a message box and skipped.\n"
      "  --in-data-folder           work in $XDG_DATA_HOME/numora (~/.local/share/numora), made\n"
      "                             when missing, so the history file lives there (the menu entry)\n"
      "  --help                     print this usage and end\n"
      "  --version                  print the version and end\n"
      "Settings: $XDG_CONFIG_HOME/numora/numora.ini (~/.config/numora/numora.ini).\n"
      "Example: numora autoclip 6 \"scientific\" input:2*Pi\n";
  return text;
}
