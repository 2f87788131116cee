// The help of the current language.
#include "window/help.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/engine_state.h"
#include "resources/programmers_ids.h"
#include "resources/scientific_ids.h"
#include "window/main_window_state.h"

HelpState helpState;

namespace {

// A help file is text of some hundred kilobytes; more than this is read no further.
constexpr std::uintmax_t kHelpFileRoom = 32u << 20;

// F1: the controls of a window with a panel of their own, and the window's panel for the others.
struct F1Entry {
  int control, panel;
};
constexpr F1Entry kMainF1[] = {{121, 10}, {171, 10}, {136, 10}, {141, 22}, {142, 22}, {143, 24}};
struct F1Window {
  int dialog, panel;
  const F1Entry* entries;
  std::size_t count;
};
constexpr F1Window kF1Table[] = {
    {kMainDialog, 4, kMainF1, std::size(kMainF1)},
    {kProgrammersDialog, 35, nullptr, 0},
    {kScientificDialog, 39, nullptr, 0},
};

const char* const kUsingHelpEnglish =
    "# Using help\n\n"
    "The list on the left holds the **contents**: every page of the help in a sensible order. Click a "
    "title to read its page. The **index** lists the keywords of all pages; type into the filter field "
    "above it to keep only the keywords that contain what you typed, then click one.\n\n"
    "Underlined words in a page lead to another page. **Back** and **Forward** go through the pages "
    "you have read.\n\n"
    "In the calculator, **F1** shows the help of the control you are in, and the **help** button "
    "followed by any button shows what that button does.\n";
const char* const kUsingHelpGerman =
    "# Benutzung der Hilfe\n\n"
    "Die Liste links ist das **Inhaltsverzeichnis**: alle Seiten der Hilfe in einer sinnvollen "
    "Reihenfolge. Ein Klick auf einen Titel zeigt seine Seite. Der **Index** listet die Stichw\xC3\xB6rter "
    "aller Seiten; was Sie in das Filterfeld dar\xC3\xBC" "ber tippen, l\xC3\xA4sst nur die Stichw\xC3\xB6rter "
    "stehen, die es enthalten. Dann klicken Sie eines an.\n\n"
    "Unterstrichene W\xC3\xB6rter f\xC3\xBChren zu einer anderen Seite. **Zur\xC3\xBC" "ck** und **Vor** "
    "gehen durch die gelesenen Seiten.\n\n"
    "Im Rechner zeigt **F1** die Hilfe des Elements, in dem Sie gerade sind, und der Knopf **help** "
    "gefolgt von einem beliebigen Knopf zeigt, was dieser Knopf tut.\n";

std::string programFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  path[n] = '\0';
  return std::filesystem::path(path).parent_path().string();
}

std::string environment(const char* name, const std::string& otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : otherwise;
}

// The whole file, when it is a regular file that can be read.
bool readHelpFile(const std::string& name, std::string& text) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error)) return false;
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (!file) return false;
  text.clear();
  char buffer[65536];
  std::size_t n = 0;
  bool failed = false;
  while (text.size() < kHelpFileRoom && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  failed = std::ferror(file) != 0;
  std::fclose(file);
  if (text.size() > kHelpFileRoom) text.resize(kHelpFileRoom);
  return !failed;
}

void failedToDisplay() { messageBox(kNoWindow, "Failed to display help panel.", MessageBoxStyle::OkError); }

void request(HelpView view, int panel) {
  if (!helpState.helpAvailable) return;
  if (!showHelp(view, panel)) failedToDisplay();
}

}  // namespace

std::vector<std::string> helpFileCandidates(const std::string& fileName) {
  std::vector<std::string> folders;
  if (const std::string program = programFolder(); !program.empty()) {
    folders.push_back(program);
    folders.push_back(program + "/../share/numora");
  }
  const std::string home = environment("HOME", "");
  const std::string dataHome = environment("XDG_DATA_HOME", home.empty() ? "" : home + "/.local/share");
  if (!dataHome.empty()) folders.push_back(dataHome + "/numora");
  const std::string dirs = environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
  for (std::size_t from = 0; from <= dirs.size();) {
    std::size_t colon = dirs.find(':', from);
    if (colon == std::string::npos) colon = dirs.size();
    if (colon > from) folders.push_back(dirs.substr(from, colon - from) + "/numora");
    from = colon + 1;
  }
  std::vector<std::string> candidates;
  for (const std::string& folder : folders) candidates.push_back(folder + "/" + fileName);
  return candidates;
}

void createHelp() {
  destroyHelp();
  const std::string fileName = chooseText(kEnglishHelpFile, kGermanHelpFile);
  std::string text;
  bool read = false;
  for (const std::string& candidate : helpFileCandidates(fileName))
    if ((read = readHelpFile(candidate, text))) break;
  if (!read) {
    messageBox(kNoWindow, "Failed to load help manager.", MessageBoxStyle::OkError);
    return;
  }
  helpState.document = parseHelpDocument(text);
  HelpBook book;
  book.title = chooseText("documentation Numora ", "Dokumentation Numora ") + std::string(kVersion);
  for (const HelpPanel& panel : helpState.document.panels)
    book.pages.push_back({panel.number, panel.title, panel.keywords, panel.body});
  book.usingHelp = chooseText(kUsingHelpEnglish, kUsingHelpGerman);
  if (engine.language == German)
    book.captions = {"Inhalt", "Index", "Filter", "Zur\xC3\xBC" "ck", "Vor", "Benutzung der Hilfe"};
  openHelpBook(book);
  helpState.helpAvailable = true;
}

void destroyHelp() {
  if (helpState.helpAvailable) closeHelpBook();
  helpState = HelpState{};
}

void showHelpPanel(int panel) { request(HelpView::Page, panel); }
void showHelpContents() { request(HelpView::Contents, 0); }
void showHelpIndex() { request(HelpView::Index, 0); }
void showUsingHelp() { request(HelpView::UsingHelp, 0); }

void showHelpForControl(int dialogId, int controlId) {
  for (const F1Window& window : kF1Table) {
    if (window.dialog != dialogId) continue;
    int panel = window.panel;
    for (std::size_t i = 0; i < window.count; ++i)
      if (window.entries[i].control == controlId) panel = window.entries[i].panel;
    showHelpPanel(panel);
    return;
  }
}
