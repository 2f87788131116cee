// What reaches the user on record for the driver, on every backend: message boxes answered from
// the driver's queue, beeps, the wait pointer, the mouse button a test holds down, and the
// profile's write fault.
#include <string>
#include <vector>

#include <utility>

#include "platform/core/backend.h"
#include "platform/profile.h"

namespace platformcore {

namespace {

std::string profileFileName;  // the driver's; empty: none
bool failProfileWrites = false;

}  // namespace

Recorded& recorded() {
  static Recorded r;
  return r;
}

void noteDriverUse() { recorded().driverInUse = true; }

MessageBoxAnswer scriptedAnswer(const std::string& text, MessageBoxStyle style) {
  Recorded& r = recorded();
  r.messageBoxes.push_back({text, style});
  if (r.answers.empty()) return style == MessageBoxStyle::YesNoWarning ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
  const MessageBoxAnswer answer = r.answers.front();
  r.answers.pop_front();
  return answer;
}

const std::string& profileFile() { return profileFileName; }

}  // namespace platformcore

using namespace platformcore;

void driverScriptAnswers(const std::vector<MessageBoxAnswer>& answers) {
  noteDriverUse();
  recorded().answers.assign(answers.begin(), answers.end());
}

const std::vector<RecordedMessageBox>& driverMessageBoxes() {
  noteDriverUse();
  return recorded().messageBoxes;
}

const std::vector<ShownHelp>& driverHelpShown() { return recorded().helpShown; }

void beep(int frequency, int milliseconds) {
  (void)frequency;
  (void)milliseconds;
  ++recorded().beeps;
  backendBeep();
}

int driverBeeps() {
  noteDriverUse();
  return recorded().beeps;
}

void setWaitPointer(bool wait) {
  Recorded& r = recorded();
  if (wait == r.waitPointer) return;
  r.waitPointer = wait;
  backendShowWaitPointer(wait);
}

bool driverWaitPointerShown() {
  noteDriverUse();
  return recorded().waitPointer;
}

// A recolouring through the window's menu counts as mouse button 2 held down: the click that
// opened the menu is over long before the timer's next tick.
bool isMouseButton2Down() {
  Recorded& r = recorded();
  const bool down = r.mouseButton2Set ? r.mouseButton2 : backendMouseButton2Down();
  return std::exchange(r.recoloured, false) || down;
}

void driverSetMouseButton2(bool down) {
  noteDriverUse();
  recorded().mouseButton2Set = true;
  recorded().mouseButton2 = down;
}

bool writeProfileData(const std::string& application, const std::string& key, const std::string& bytes) {
  return !failProfileWrites && backendWriteProfileData(application, key, bytes);
}

void driverSetProfileFile(const std::string& fileName) {
  noteDriverUse();
  profileFileName = fileName;
  backendForgetProfile();
}

void driverFailProfileWrites(bool fail) {
  noteDriverUse();
  failProfileWrites = fail;
}

void driverResetProfile() {
  noteDriverUse();
  profileFileName.clear();
  failProfileWrites = false;
  backendForgetProfile();
}

// Forgets every window and what reached the user; the driver stays in use.
void driverReset() {
  forgetAllDialogs();
  closeHelpBook();
  setWaitPointer(false);
  recorded() = Recorded{};
  noteDriverUse();
  backendReset();
}
