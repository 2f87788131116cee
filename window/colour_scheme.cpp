// Colour schemes.
#include "window/colour_scheme.h"

#include <map>

#include "engine/engine_state.h"
#include "files/user_file.h"
#include "platform/dialog_template.h"
#include "window/main_window_state.h"
#include "window/refused_save.h"

namespace {

struct ColourState {
  // the lists of groups 2 to 4 (scientific functions, programmer's window, Regression); the main
  // window's colours live in its controls
  std::vector<ColourRecord> groups[5];
  // Why the file must be kept as it is (nullptr: it may be written): a file reported damaged or
  // too large at start holds what this run did not read, which a save would lose.
  const MessagePair* keptBecause = nullptr;
};
ColourState colourState;

constexpr int kMainGroup = 1, kLastGroup = 4;
// A background of a control that is this light or lighter gets no border of its colour: the
// border would vanish against it.
constexpr int kBorderBrightnessLimit = 660;

// The window of a group: the main window, or the tool window of that group while it is open.
Window groupWindow(int group) {
  if (group == kMainGroup) return mainState.mainWindow;
  for (const ToolWindow& tool : kToolWindows)
    if (tool.colourGroup == group) return openWindowOf(tool);
  return kNoWindow;
}

// The template of a window of the groups, or nullptr.
const DialogTemplate* templateOf(Window window) {
  if (window == kNoWindow) return nullptr;
  if (window == mainState.mainWindow) return findDialogTemplate(kMainDialog);
  for (const ToolWindow& tool : kToolWindows)
    if (openWindowOf(tool) == window) return findDialogTemplate(tool.dialog);
  return nullptr;
}

// The window a number names (a multiple of 100), or the control `number` of `window`: false when
// there is none.
bool controlWindow(Window window, int number, Window& target, int& id) {
  if (number % 100 == 0) {
    target = number > 0 ? groupWindow(number / 100) : kNoWindow;
    id = 0;
  } else {
    target = window;
    id = number;
  }
  return target != kNoWindow && controlExists(target, id);
}

int red(int rgb) { return (rgb >> 16) & 0xFF; }
int green(int rgb) { return (rgb >> 8) & 0xFF; }
int blue(int rgb) { return rgb & 0xFF; }

// The own colours of the windows a scheme's records colour, in the records' order; each window
// shows them at once when all are taken (paintColours), so a record costs no showing of its own.
using Paintings = std::map<Window, std::vector<OwnColour>>;

void applyColourRecord(Window window, const ColourRecord& record, Paintings& paintings) {
  Window target = kNoWindow;
  int id = 0;
  if (!controlWindow(window, record.number, target, id)) return;
  std::vector<OwnColour>& colours = paintings[target];
  if (record.foreground) {
    colours.push_back({id, ColourKind::Foreground, record.rgb});
    return;
  }
  colours.push_back({id, ColourKind::Background, record.rgb});
  const int r = record.rgb;
  if (id != 0 && red(r) >= 1 && red(r) + green(r) + blue(r) < kBorderBrightnessLimit)
    colours.push_back({id, ColourKind::Border, r});
}

void paintColours(const Paintings& paintings) {
  for (const auto& [window, colours] : paintings) setOwnColours(window, colours);
}

constexpr const char* kCorruptedMessage = "Color file corrupted (wrong button ID)";
constexpr MessagePair kTooLargeMessage = {"Color file too large for a color scheme, not loaded: ",
                                          "Farbdatei zu gro\xE1 f\x81r ein Farbschema, nicht geladen: "};
constexpr MessagePair kKeptCorrupted = {"the file was corrupted at start and is kept as it was",
                                        "die Datei war beim Start besch\x84" "digt und bleibt, wie sie war"};
constexpr MessagePair kKeptTooLarge = {"the file is too large for a color scheme and is kept as it was",
                                       "die Datei ist zu gro\xE1 f\x81r ein Farbschema und bleibt, wie sie war"};

// The end's word on a colour file that is not written: its name and why, once.

// A control whose template gives it a colour of its own comes back with that colour at the next
// start unless the file says otherwise, even when the user gave it its window's colour.
bool templateColourDiffers(Window window, int id, bool foreground, int rgb) {
  const DialogTemplate* dialog = templateOf(window);
  const ControlTemplate* control = dialog ? findControlTemplate(*dialog, id) : nullptr;
  if (!control) return false;
  const int own = foreground ? control->foreground : control->background;
  return own != kNoColour && own != rgb;
}

// While one window's colours are read, its own two colours are the references: a control that
// shows the same colour as its window is not recorded.
struct References {
  int foreground = kNoColour, background = kNoColour;
};

bool readColour(Window window, int number, bool foreground, References& references, int& rgb) {
  Window target = kNoWindow;
  int id = 0;
  if (!controlWindow(window, number, target, id)) return false;
  rgb = shownColour(target, id, foreground ? ColourKind::Foreground : ColourKind::Background);
  if (rgb == kNoColour) return false;
  int& reference = foreground ? references.foreground : references.background;
  if (number % 100 == 0) {
    reference = rgb;
    return true;
  }
  if (number == StatusLine) return true;
  return reference == kNoColour || reference != rgb || templateColourDiffers(target, id, foreground, rgb);
}

void appendColours(Window window, int number, References& references, std::vector<ColourRecord>& records) {
  int rgb = 0;
  if (readColour(window, number, true, references, rgb)) records.push_back({number, true, rgb});
  if (readColour(window, number, false, references, rgb)) records.push_back({number, false, rgb});
}

}  // namespace

void loadColourFile() {
  for (int group = 2; group <= kLastGroup; ++group) colourState.groups[group].clear();
  colourState.keptBecause = nullptr;
  std::string bytes;
  // read no further than a scheme can reach: a larger file is refused without reading it all
  if (readUserFile(mainState.colourFile, bytes, kMostColourFileBytes) != FileRead::Read) return;  // made at the end if saved
  const ColourFileContent content = decodeColourFile(bytes);
  if (content.tooLarge) {
    colourState.keptBecause = &kKeptTooLarge;
    messageBox(mainState.mainWindow, chooseText(kTooLargeMessage) + mainState.colourFile, MessageBoxStyle::Ok);
    return;
  }
  Paintings paintings;
  for (const ColourRecord& record : content.records) {
    if (record.number < 200)
      applyColourRecord(mainState.mainWindow, record, paintings);
    else
      colourState.groups[record.number / 100].push_back(record);
  }
  paintColours(paintings);
  if (content.wrongNumber) {
    colourState.keptBecause = &kKeptCorrupted;
    messageBox(mainState.mainWindow, kCorruptedMessage, MessageBoxStyle::Ok);
  }
}

void saveColourFile() {
  if (colourState.keptBecause) {
    reportRefusedSave({.file = mainState.colourFile, .reason = chooseText(*colourState.keptBecause)});
    return;
  }
  // a tool window still open hands its colours on now, as its closing would
  for (const ToolWindow& tool : kToolWindows)
    if (openWindowOf(tool) != kNoWindow) collectColourGroup(openWindowOf(tool), tool.colourGroup);
  std::vector<ColourRecord> records;
  References references;
  for (int number = kMainGroup * 100; number < (kMainGroup + 1) * 100; ++number)
    appendColours(mainState.mainWindow, number, references, records);
  for (int group = 2; group <= kLastGroup; ++group)
    records.insert(records.end(), colourState.groups[group].begin(), colourState.groups[group].end());
  // a save that fails leaves the old file as it was, and says why
  FileFailure why;
  if (!replaceFile(mainState.colourFile, encodeColourFile(records), why))
    reportRefusedSave({.file = mainState.colourFile, .reason = failureReason(why)});
}

void applyColourGroup(Window window, int group) {
  if (group < 2 || group > kLastGroup) return;
  Paintings paintings;
  for (const ColourRecord& record : colourState.groups[group]) applyColourRecord(window, record, paintings);
  paintColours(paintings);
}

void collectColourGroup(Window window, int group) {
  if (group < 2 || group > kLastGroup) return;
  std::vector<ColourRecord>& list = colourState.groups[group];
  list.clear();
  References references;
  for (int number = group * 100; number < group * 100 + 90; ++number) appendColours(window, number, references, list);
}
