// Headless services: timers, the pointer, the mouse button, the beep, the clipboard and message
// boxes, each recorded for the driver to report.
#include <string>
#include <vector>

#include "platform/headless/headless_state.h"

using namespace headless;

void startTimer(Window window, int timerId, int milliseconds) {
  if (DialogWindow* dialog = findWindow(window)) dialog->timers[timerId] = milliseconds;
}

void stopTimer(Window window, int timerId) {
  if (DialogWindow* dialog = findWindow(window)) dialog->timers.erase(timerId);
}

int driverTimerInterval(Window window, int timerId) {
  const DialogWindow* dialog = findWindow(window);
  if (!dialog) return 0;
  auto found = dialog->timers.find(timerId);
  return found == dialog->timers.end() ? 0 : found->second;
}

void driverTick(Window window, int timerId) {
  const DialogWindow* dialog = findWindow(window);
  if (dialog && dialog->timers.count(timerId)) send(window, makeMessage(MsgTimer, timerId));
}

void setWaitPointer(bool wait) { state().waitPointer = wait; }
bool driverWaitPointerShown() { return state().waitPointer; }

bool isMouseButton2Down() { return state().mouseButton2; }
void driverSetMouseButton2(bool down) { state().mouseButton2 = down; }

void beep(int frequency, int milliseconds) {
  (void)frequency;
  (void)milliseconds;
  ++state().beeps;
}
int driverBeeps() { return state().beeps; }

void copyToClipboard(const std::string& text) {
  if (text.empty()) return;
  state().clipboard = text;
  state().clipboardHoldsText = true;
}

bool readClipboard(std::string& text) {
  if (!state().clipboardHoldsText) return false;
  text = state().clipboard;
  return true;
}

// Answers with the next scripted answer; without one, with what a user who wants nothing to happen
// would press: Ok, or No.
MessageBoxAnswer messageBox(Window owner, const std::string& text, MessageBoxStyle style) {
  (void)owner;
  State& s = state();
  s.messageBoxes.push_back({text, style});
  if (s.answers.empty()) return style == MessageBoxStyle::YesNoWarning ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
  MessageBoxAnswer answer = s.answers.front();
  s.answers.pop_front();
  return answer;
}

void driverScriptAnswers(const std::vector<MessageBoxAnswer>& answers) {
  state().answers.assign(answers.begin(), answers.end());
}

const std::vector<RecordedMessageBox>& driverMessageBoxes() { return state().messageBoxes; }
