// Headless services: timers, the clipboard and message boxes, each kept for the driver to report.
#include <string>
#include <vector>

#include "platform/headless/headless_state.h"

using namespace headless;

void startTimer(Window window, int timerId, int milliseconds) {
  if (Frame* frame = frameOf(window)) frame->timers[timerId] = milliseconds;
}

void stopTimer(Window window, int timerId) {
  if (Frame* frame = frameOf(window)) frame->timers.erase(timerId);
}

int driverTimerInterval(Window window, int timerId) {
  const Frame* frame = frameOf(window);
  if (!frame) return 0;
  auto found = frame->timers.find(timerId);
  return found == frame->timers.end() ? 0 : found->second;
}

void driverTick(Window window, int timerId) {
  const Frame* frame = frameOf(window);
  if (frame && frame->timers.count(timerId)) send(window, makeMessage(MsgTimer, timerId));
}

void copyToClipboard(const std::string& text) {
  if (text.empty()) return;
  state().clipboard = text;
  state().clipboardHoldsText = true;
  ++state().clipboardChanges;
}

unsigned long clipboardChanges() { return state().clipboardChanges; }

int driverClipboardReads() { return state().clipboardReads; }

bool readClipboard(std::string& text, std::size_t limit) {
  (void)limit;  // the whole text is at hand
  ++state().clipboardReads;
  if (!state().clipboardHoldsText) return false;
  text = state().clipboard;
  return true;
}

// No signal reaches the in-memory window system.
bool endingOnSignal() { return false; }

// Nobody sits before the screen: the driver's queue answers.
MessageBoxAnswer messageBox(Window owner, const std::string& text, MessageBoxStyle style) {
  (void)owner;
  return scriptedAnswer(text, style);
}
