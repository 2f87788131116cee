// The keyboard's way to every button: the shortcut tables themselves, each chord doing what a click
// on its button does, button help for a chord, the tool tips, Return, the arrows in a radio group
// and in the history list, and the help panel that lists the chords.
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "platform/dialog_template.h"
#include "platform/shortcut_table.h"
#include "resources/about_ids.h"
#include "resources/help_panels.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "scenario.h"
#include "files/help_document.h"
#include "window/main_window_state.h"
#include "window/regression_window.h"
#include "window/shortcut_tips.h"
#include "window/system_menu.h"
#include "tests/whole_file.h"

namespace {

// The dialogs in the order the help panel lists them; the first four are open together.
constexpr int kDialogs[] = {kMainDialog, kScientificDialog, kProgrammersDialog, kRegressionDialog, kAboutDialog};
constexpr int kFamily[] = {kMainDialog, kScientificDialog, kProgrammersDialog, kRegressionDialog};

struct Row {
  int dialog, control;
  std::string chord;
  bool bound;  // with a modifier; else the key that types the button's character
};

std::vector<Row> rowsOf(int dialog) {
  std::vector<Row> rows;
  const ShortcutTable table = findShortcutTable(dialog);
  for (int i = 0; i < table.count; ++i) {
    Chord chord;
    EXPECT_TRUE(parseChord(table.rows[i].chord, chord)) << dialog << ": " << table.rows[i].chord;
    rows.push_back({dialog, table.rows[i].control, table.rows[i].chord, chord.modifiers != 0});
  }
  return rows;
}

// The button that opens a tool window, from the main window.
int openerOf(int dialog) {
  switch (dialog) {
    case kScientificDialog: return FunctionsButton;
    case kProgrammersDialog: return ProgrammersButton;
    case kRegressionDialog: return RegressionButton;
    default: return 0;
  }
}

// Everything a press can change that the user sees: the controls of the open windows, the
// clipboard, the help shown, the message boxes, the language.
std::string seen() {
  std::ostringstream out;
  for (int dialog : kFamily) {
    const Window w = driverFindWindow(dialog);
    out << "[" << dialog << (w != kNoWindow ? "]\n" : " closed]\n");
    if (w == kNoWindow) continue;
    const DialogTemplate& from = *findDialogTemplate(dialog);
    for (int i = 0; i < from.controlCount; ++i) {
      const int id = from.controls[i].id;
      out << id << " '" << windowText(w, id) << "' " << isChecked(w, id) << isVisible(w, id) << "\n";
    }
  }
  std::string clipboard;
  out << "clipboard '" << (readClipboard(clipboard) ? clipboard : "-") << "'\n";
  out << "help " << driverHelpShown().size();
  if (!driverHelpShown().empty())
    out << " " << static_cast<int>(driverHelpShown().back().view) << " " << driverHelpShown().back().page;
  out << "\nboxes " << driverMessageBoxes().size() << "\nlanguage " << engine.language << "\n";
  return out.str();
}

// The calculator with a formula that every button changes: 2+3 with the cursor before the 3, a
// snapshot for undo, X, the clipboard, and the button's own window open.
void prepare(Window w, const Row& row) {
  setWindowText(w, XField, "4");
  copyToClipboard("7");
  driverType(w, FormulaField, "2+3");
  driverKey(w, FormulaField, Key::Left);
  for (int i = 0; i < 3; ++i) driverTick(w, kMainTimer);
  if (const int opener = openerOf(row.dialog)) driverClick(w, opener);
  const Window own = driverFindWindow(row.dialog);
  if (row.dialog == kRegressionDialog) setWindowText(own, RegressionTargetField, "10");
  // a radio button that is chosen already changes nothing: another of its group first
  const DialogTemplate& from = *findDialogTemplate(row.dialog);
  for (int i = 0; i < from.controlCount; ++i)
    if (from.controls[i].id != row.control && sameRadioGroup(from, row.control, from.controls[i].id)) {
      driverClick(own, from.controls[i].id);
      break;
    }
  driverType(w, FormulaField, "");  // the keys in the formula field, where a user types
}

// Each run of a test starts as the first did: what the runs before showed, saved and stored is
// no part of it.
void startAfresh() {
  driverReset();
  driverResetProfile();
  std::error_code ignored;
  std::filesystem::remove("HISTORY.TXT", ignored);
  std::filesystem::remove("numora/numora.ini", ignored);  // the settings of the Qt backend's profile
}

enum class Press { Not, Click, Keyboard };

// What the user sees after the press, and after a typed 9 that shows where the keys and the cursor
// went.
using Runner = std::function<void(std::function<void(Window)>)>;
std::string afterPress(const Runner& run, const Row& row, Press how) {
  std::string result;
  startAfresh();
  run([&](Window w) {
    prepare(w, row);
    if (how == Press::Click) driverClick(driverFindWindow(row.dialog), row.control);
    if (how == Press::Keyboard) {
      if (row.bound)
        driverPressChord(row.chord);
      else
        driverTypeKeys(row.chord);
    }
    result = seen();
    driverType(w, FormulaField, "9");
    result += "--- after a 9\n" + seen();
  });
  return result;
}

// A template's caption as the help writes it: UTF-8, the arrows as arrows, a bar escaped for a
// table cell.
std::string captionInHelp(const char* caption) {
  std::string out;
  for (const char* c = caption; *c; ++c) {
    switch (static_cast<unsigned char>(*c)) {
      case 0x1B: out += "\xE2\x86\x90"; break;
      case 0x1A: out += "\xE2\x86\x92"; break;
      case 0x19: out += "\xE2\x86\x93"; break;
      case 0xF6: out += "\xC3\xB7"; break;
      case '|': out += "\\|"; break;
      default: out += *c;
    }
  }
  return out;
}

// The table lines ("| ... |") of each "##" section of a panel, in their order.
std::vector<std::vector<std::string>> sectionTables(const std::string& body) {
  std::vector<std::vector<std::string>> sections;
  std::istringstream lines(body);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("## ", 0) == 0) sections.emplace_back();
    else if (!sections.empty() && line.rfind("| ", 0) == 0 && line.find("---") == std::string::npos)
      sections.back().push_back(line);
  }
  return sections;
}

}  // namespace

// Every push button of every dialog has exactly one row; a row names a control of its dialog; a
// chord stands at most once among the windows that are open together, and in the about dialog, and
// none is one of an entry field's own.
TEST(ShortcutTable, EveryButtonOnceAndNoChordTwiceInAWindow) {
  for (int dialog : kDialogs) {
    SCOPED_TRACE(dialog);
    const DialogTemplate* from = findDialogTemplate(dialog);
    ASSERT_NE(from, nullptr);
    std::multiset<int> controls;
    for (const Row& row : rowsOf(dialog)) {
      controls.insert(row.control);
      const ControlTemplate* control = findControlTemplate(*from, row.control);
      ASSERT_NE(control, nullptr) << row.chord << " names no control";
      if (!row.bound) {
        EXPECT_EQ(control->kind, ControlKind::PushButton) << row.chord << ": only a button types";
      }
    }
    for (int i = 0; i < from->controlCount; ++i)
      if (from->controls[i].kind == ControlKind::PushButton) {
        EXPECT_EQ(controls.count(from->controls[i].id), 1u) << "button " << from->controls[i].id;
      }
  }
  for (const auto& group : {std::vector<int>(std::begin(kFamily), std::end(kFamily)), std::vector<int>{kAboutDialog}}) {
    // an entry field keeps its own chords (platform/core/keyboard.cpp): a table binding one would
    // never be pressed from a field
    std::set<std::string> chords = {"Ctrl+A", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"};
    for (int dialog : group)
      for (const Row& row : rowsOf(dialog))
        if (row.bound) {
          EXPECT_TRUE(chords.insert(row.chord).second) << row.chord << " twice, in dialog " << dialog;
        }
  }
  EXPECT_EQ(findShortcutTable(kMainDialog).count, 49) << "the 49 buttons of the main window";
}

TEST(ShortcutTable, ChordsAreReadAsWritten) {
  struct Case {
    const char* text;
    bool ok;
    unsigned modifiers;
    int key;
  };
  const Case cases[] = {
      {"Alt+A", true, ChordAlt, 'A'},       {"Ctrl+Shift+S", true, ChordCtrl | ChordShift, 'S'},
      {"Alt+Shift+V", true, ChordAlt | ChordShift, 'V'}, {"Return", true, 0, ChordReturn},
      {"F6", true, 0, ChordF6},             {"Shift+F6", true, ChordShift, ChordF6},
      {"+", true, 0, '+'},                  {"Alt+", false, 0, 0},
      {"Alt+a", false, 0, 0},               {"Alt+AB", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Chord chord;
    EXPECT_EQ(parseChord(c.text, chord), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(chord.modifiers, c.modifiers);
    EXPECT_EQ(chord.key, c.key);
  }
}

// Walks every row of the main window's and the tool windows' tables: the chord (or the typed key)
// leaves everything as a click on its button does, and the click changes something.
TEST_F(Scenario, EveryChordDoesWhatAClickOnItsButtonDoes) {
  const Runner runner = [this](std::function<void(Window)> script) { run({}, script); };
  for (int dialog : kFamily) {
    for (const Row& row : rowsOf(dialog)) {
      SCOPED_TRACE(std::to_string(row.control) + " " + row.chord);
      const std::string clicked = afterPress(runner, row, Press::Click);
      EXPECT_EQ(afterPress(runner, row, Press::Keyboard), clicked);
      EXPECT_NE(afterPress(runner, row, Press::Not), clicked) << "the click did something";
    }
  }
}

namespace {
struct AboutPress {
  std::string chord;
  int control = 0;
  bool keyboard = false;
  std::string seen;
};
void pressInAbout(void* context) {
  auto* press = static_cast<AboutPress*>(context);
  const Window about = driverFindWindow(kAboutDialog);
  if (about == kNoWindow) return;
  if (press->keyboard)
    driverPressChord(press->chord);
  else
    driverClick(about, press->control);
  press->seen = seen() + (driverFindWindow(kAboutDialog) != kNoWindow ? "about open\n" : "about closed\n");
}
}  // namespace

TEST_F(Scenario, TheAboutDialogsChordsDoWhatItsButtonsDo) {
  for (const Row& row : rowsOf(kAboutDialog)) {
    SCOPED_TRACE(row.chord);
    AboutPress click{row.chord, row.control, false, ""}, chord{row.chord, row.control, true, ""};
    for (AboutPress* press : {&click, &chord}) {
      startAfresh();
      run({}, [press](Window w) {
        driverSetScript(pressInAbout, press);
        driverScriptMenuChoice(MenuAbout);
        driverOpenMenu(w, FormulaField);
      });
    }
    EXPECT_FALSE(click.seen.empty());
    EXPECT_EQ(chord.seen, click.seen);
  }
}

// Return presses the focused push button; in the about dialog the keys reach its buttons.
TEST_F(Scenario, ReturnPressesTheFocusedButton) {
  AboutPress press;
  run({}, [&press](Window w) {
    driverSetScript(
        [](void* context) {
          const Window about = driverFindWindow(kAboutDialog);
          EXPECT_EQ(driverToolTip(about, AboutOk), "Alt+O") << "its tool tips show its chords too";
          setFocus(about, AboutOk);
          driverPressChord("Return");
          static_cast<AboutPress*>(context)->seen = driverFindWindow(kAboutDialog) == kNoWindow ? "closed" : "open";
        },
        &press);
    driverScriptMenuChoice(MenuAbout);
    driverOpenMenu(w, FormulaField);
  });
  EXPECT_EQ(press.seen, "closed");
}

TEST_F(Scenario, ButtonHelpTakesAChordAsAClick) {
  run({"input:2+3"}, [](Window w) {
    driverPressChord("Alt+B");  // "help"
    EXPECT_EQ(text(w, StatusLine), "press button you want to get explained");
    driverPressChord("Alt+A");  // "AC"
    ASSERT_FALSE(driverHelpShown().empty());
    EXPECT_EQ(driverHelpShown().back().page, PanelPowerAndClear);
    EXPECT_EQ(text(w, FormulaField), "2+3") << "AC was explained, not done";

    driverClick(w, FunctionsButton);
    driverClick(w, HelpButton);
    driverPressChord("Ctrl+S");  // "sin", with the keys in the formula field
    EXPECT_EQ(driverHelpShown().back().page, PanelTrigonometric);
    EXPECT_EQ(text(w, FormulaField), "2+3");
    driverPressChord("Ctrl+S");
    EXPECT_EQ(text(w, FormulaField), "sin(2+3)") << "help mode has ended";
  });
}

// Alt with a letter that no button has types nothing; neither does a chord of a window that is
// not open, nor one of a button the history list covers.
TEST_F(Scenario, AChordWithoutItsButtonTypesNothing) {
  run({"input:2+3"}, [](Window w) {
    driverPressChord("Alt+Z");
    driverPressChord("Ctrl+S");  // the scientific functions are not open
    EXPECT_EQ(text(w, FormulaField), "2+3");
    driverPressChord("Alt+H");
    ASSERT_TRUE(isVisible(w, HistoryList));
    driverPressChord("Alt+A");  // AC lies under the list
    EXPECT_EQ(text(w, FormulaField), "2+3");
  });
}

TEST_F(Scenario, ArrowsMoveThroughARadioGroupAndChooseAsTheyGo) {
  run({"input:255+1"}, [](Window w) {
    driverClick(w, ProgrammersButton);
    const Window prg = driverFindWindow(kProgrammersDialog);
    setFocus(prg, PrgWidth4);
    driverPressChord("Down");
    EXPECT_TRUE(isChecked(prg, PrgWidth2));
    EXPECT_EQ(engine.intFormat.width, 2);
    EXPECT_EQ(focusedControl(prg), PrgWidth2);
    driverPressChord("Down");
    driverPressChord("Down");  // round to the first again
    EXPECT_TRUE(isChecked(prg, PrgWidth4));
    driverPressChord("Up");
    EXPECT_TRUE(isChecked(prg, PrgWidth1));
    EXPECT_FALSE(isChecked(prg, PrgWidth4));
    EXPECT_EQ(engine.intFormat.width, 1);
    EXPECT_TRUE(isChecked(prg, PrgSigned)) << "the other group is left alone";
  });
}

// F6 takes the keys to the next window in the order the windows opened, round to the main
// window again, Shift+F6 back; each window gets them where it had them, or at its first tab stop
// (in a radio group at the button chosen). A closed window drops out.
TEST_F(Scenario, F6TakesTheKeysFromWindowToWindow) {
  run({}, [](Window w) {
    driverType(w, FormulaField, "2");
    driverPressChord("F6");  // no other window: the keys stay
    driverTypeKeys("1");
    EXPECT_EQ(text(w, FormulaField), "21");

    for (int opener : {FunctionsButton, ProgrammersButton, RegressionButton}) driverClick(w, opener);
    const Window sci = driverFindWindow(kScientificDialog), prg = driverFindWindow(kProgrammersDialog),
                 reg = driverFindWindow(kRegressionDialog);
    setWindowText(reg, RegressionTargetField, "");  // it opened with the result, 21
    // offscreen Qt activates every window it shows, a moment later: that is over before the user
    // goes on, who then has the keys in the formula field
    driverActiveWindow();
    driverType(w, FormulaField, "");
    ASSERT_EQ(driverActiveWindow(), w);
    driverPressChord("Alt+Shift+C");  // "1 (char)", with the keys staying in the formula
    ASSERT_TRUE(isChecked(prg, PrgWidth1));
    struct Stop {
      Window window;
      int control;
    };
    const Stop forward[] = {{sci, SciDegree}, {prg, PrgWidth1}, {reg, RegressionTargetField}, {w, FormulaField}};
    for (const Stop& stop : forward) {
      driverPressChord("F6");
      EXPECT_EQ(driverActiveWindow(), stop.window);
      EXPECT_EQ(focusedControl(stop.window), stop.control);
      if (stop.window == reg) {
        driverTypeKeys("10");
        EXPECT_EQ(text(reg, RegressionTargetField), "10");
        EXPECT_EQ(text(w, FormulaField), "21");
      }
    }
    driverTypeKeys("+1");
    EXPECT_EQ(text(w, FormulaField), "21+1");

    const Stop back[] = {{reg, RegressionTargetField}, {prg, PrgWidth1}, {sci, SciDegree}, {w, FormulaField}};
    for (const Stop& stop : back) {
      driverPressChord("Shift+F6");
      EXPECT_EQ(driverActiveWindow(), stop.window);
      EXPECT_EQ(focusedControl(stop.window), stop.control);
    }
    driverPressChord("Shift+F6");
    driverPressChord("Shift+F6");
    ASSERT_EQ(driverActiveWindow(), prg);
    driverPressChord("Down");  // the arrows go on in the radio group the keys came to
    EXPECT_TRUE(isChecked(prg, PrgWidth4));
    EXPECT_EQ(engine.intFormat.width, 4);
    EXPECT_EQ(text(w, FormulaField), "21+1");

    driverClose(sci);
    for (Window next : {reg, w, prg}) {
      driverPressChord("F6");
      EXPECT_EQ(driverActiveWindow(), next) << "the closed window is left out";
    }
  });
}

// The main window's first tick gives the formula field the keys at start, but not when the user
// has taken them to a tool window already.
TEST_F(Scenario, TheFirstTickLeavesTheKeysInAToolWindow) {
  run({}, [](Window w) {
    driverClick(w, RegressionButton);
    const Window reg = driverFindWindow(kRegressionDialog);
    driverActiveWindow();  // offscreen Qt's own activation of the window it showed is over
    driverType(w, FormulaField, "");
    driverPressChord("F6");
    ASSERT_EQ(driverActiveWindow(), reg);
    driverTick(w, kMainTimer);
    EXPECT_EQ(driverActiveWindow(), reg);
    driverTypeKeys("10");
    EXPECT_EQ(text(reg, RegressionTargetField), "10");
    EXPECT_EQ(text(w, FormulaField), "");
  });
}

TEST_F(Scenario, HistoryListIsPickedWithUpDownAndReturn) {
  run({}, [](Window w) {
    for (const char* formula : {"1+1", "2+2", "3+3"}) {
      driverType(w, FormulaField, formula);
      driverPressChord("Alt+A");
    }
    driverPressChord("Alt+H");
    ASSERT_TRUE(isVisible(w, HistoryList));
    EXPECT_EQ(focusedControl(w), HistoryList) << "the list has the keys";
    EXPECT_EQ(listCurrentItem(w, HistoryList), 2) << "from the newest entry";
    driverPressChord("Up");
    driverPressChord("Up");
    driverPressChord("Up");  // at the top it stays
    driverPressChord("Down");
    EXPECT_EQ(text(w, FormulaField), "") << "moving chooses nothing";
    driverPressChord("Return");
    EXPECT_EQ(text(w, FormulaField), "2+2");
    EXPECT_FALSE(isVisible(w, HistoryList));
    driverTypeKeys("1");
    EXPECT_EQ(text(w, FormulaField), "12+2") << "the keys are back in the formula (a recalled one shows from its start)";

    driverPressChord("Alt+H");
    driverTick(w, kMainTimer);  // the first tick, which gives the formula field the keys at start
    EXPECT_TRUE(isVisible(w, HistoryList)) << "the list keeps them";
    driverPressEscape(w);
    EXPECT_FALSE(isVisible(w, HistoryList)) << "Escape puts it away";
    EXPECT_TRUE(isVisible(w, 0));
    driverTypeKeys("1");
    EXPECT_EQ(text(w, FormulaField), "112+2");
  });
}

// The tool tip of every button with a chord shows it, in the language of the moment.
TEST_F(Scenario, ToolTipsShowTheChordsInBothLanguages) {
  run({}, [](Window w) {
    for (int opener : {FunctionsButton, ProgrammersButton, RegressionButton}) driverClick(w, opener);
    for (bool german : {false, true}) {
      if (german) {
        driverScriptMenuChoice(MenuLanguage);
        driverOpenMenu(w, FormulaField);
      }
      for (int dialog : kFamily)
        for (const Row& row : rowsOf(dialog)) {
          SCOPED_TRACE(row.chord);
          EXPECT_EQ(driverToolTip(driverFindWindow(dialog), row.control), row.bound ? chordName(row.chord.c_str()) : "");
        }
    }
    EXPECT_EQ(driverToolTip(driverFindWindow(kScientificDialog), SciAsin), "Strg+Umschalt+S");
  });
}

// The help's keyboard panel lists, window by window, every chord of the tables and no other, each
// with its button's caption, and names the keys from window to window; both help files, each with
// the chord names of its language.
TEST(ShortcutHelp, ThePanelListsEveryChordInBothLanguages) {
  for (Language language : {English, German}) {
    engine.language = language;
    const char* file = language == German ? "NUMRA_G.HLP" : "NUMRA_E.HLP";
    SCOPED_TRACE(file);
    const HelpDocument document = parseHelpDocument(wholeFile(std::string(NUMORA_HELP_FOLDER) + "/" + file));
    const HelpPanel* panel = findHelpPanel(document, PanelKeyboardShortcuts);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->keywords.empty());
    // the keys that go from window to window, which no button has, stand before the tables
    const std::string introduction = panel->body.substr(0, panel->body.find("\n## "));
    for (const char* key : {"F6", "Shift+F6"})
      EXPECT_NE(introduction.find(chordName(key) + " "), std::string::npos) << key;
    const std::vector<std::vector<std::string>> tables = sectionTables(panel->body);
    ASSERT_EQ(tables.size(), std::size(kDialogs)) << "a section for each window";
    for (std::size_t d = 0; d < std::size(kDialogs); ++d) {
      const DialogTemplate& from = *findDialogTemplate(kDialogs[d]);
      std::size_t bound = 0;
      for (const Row& row : rowsOf(kDialogs[d])) {
        if (!row.bound) continue;
        ++bound;
        SCOPED_TRACE(row.chord);
        const std::string name = "| " + chordName(row.chord.c_str()) + " |";
        // quoted as the language quotes ("AC" or „AC“); the about dialog's captions are German in German
        const std::string caption =
            kDialogs[d] == kAboutDialog && language == German ? "" : captionInHelp(findControlTemplate(from, row.control)->text);
        bool listed = false;
        for (const std::string& line : tables[d])
          listed = listed || (line.rfind(name, 0) == 0 &&
                              (caption.empty() || line.find("\"" + caption + "\"") != std::string::npos ||
                               line.find("\xE2\x80\x9E" + caption + "\xE2\x80\x9C") != std::string::npos));
        EXPECT_TRUE(listed) << "no row \"" << name << " ... \"" << caption << "\"\"";
      }
      EXPECT_EQ(tables[d].size(), bound + 1) << "the heading and one row for each chord of dialog " << kDialogs[d];
    }
    bool linked = false;
    for (int from : {PanelGeneralHelp, PanelFormulaField})
      for (int link : helpPanelLinks(*findHelpPanel(document, from))) linked = linked || link == PanelKeyboardShortcuts;
    EXPECT_TRUE(linked) << "the general help or the main window's help leads to it";
  }
  engine.language = English;
}
