// The headless driver's own actions, done in memory: keys into the active window, requests to move
// or size a frame, its close and the Escape key.
#include <string>

#include "platform/headless/headless_state.h"
#include "platform/shortcut_table.h"

using namespace headless;

void driverTypeKeys(const std::string& text) {
  for (char character : text) {
    const Window window = state().active;
    const int focus = focusedControl(window);
    if (focus == 0 || !isOpen(window) || !isVisible(window, 0) || !isVisible(window, focus)) return;
    typeCharacter(window, focus, character);
  }
}

// Nothing is drawn in memory.
void driverDrawChanges() {}

// A minimized frame is not moved or sized, so its procedure hears of no request.
WindowRect driverRequestRect(Window window, const WindowRect& rect) {
  const Dialog* dialog = findDialog(window);
  if (!dialog || !dialog->frame) return {};
  if (dialog->minimized) return dialog->frame->rect;
  WindowRect request = rect;
  Message message = makeMessage(MsgAdjustWindow);
  message.rect = &request;
  send(window, message);
  if (Frame* still = frameOf(window)) still->rect = request;
  return request;
}

void driverClose(Window window) { closeAsUser(window); }

void driverPressEscape(Window window) { pressEscape(window); }

// The chord reaches the focused control of the active window, as the keys do.
void driverPressChord(const std::string& text) {
  noteDriverUse();
  Chord chord;
  const Window window = state().active;
  if (!parseChord(text.c_str(), chord) || !isOpen(window) || !isVisible(window, 0)) return;
  pressChord(window, focusedControl(window), chord);
}
