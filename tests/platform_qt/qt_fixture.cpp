/*
 * Runs the main window's dialog with a test's steps as its driver script and records the messages
 * its procedure receives. Record, reaction and steps are shared file-wide, because the script
 * lambda captures nothing and the procedure is a plain function. SetUp clears the record and the
 * reaction, so a test that must answer messages during the start calls react before run.
 */
#include "qt_fixture.h"

namespace {

std::vector<Seen> seen;
std::function<int(Window, const Message&)> reaction;
const std::function<void(Window)>* steps = nullptr;

int recordingProcedure(Window window, const Message& message) {
  seen.push_back({message.kind, message.id, message.code, message.param,
                  message.rect ? *message.rect : WindowRect{}, isVisible(window, 0)});
  // The call goes to a copy, so a reaction may call react and replace itself while it is still
  // running.
  auto now = reaction;
  return now ? now(window, message) : 0;
}

}  // namespace

void QtBackend::SetUp() {
  driverReset();
  seen.clear();
  reaction = nullptr;
}

void QtBackend::TearDown() {
  // The reaction can hold references to locals of the test body that has just ended, so it is
  // dropped before anything else.
  reaction = nullptr;
  driverReset();
  driverResetProfile();
}

int QtBackend::run(const std::function<void(Window)>& s) {
  steps = &s;
  driverSetScript(
      [](void*) {
        const Window w = driverFindWindow(kMainDialog);
        ASSERT_NE(w, kNoWindow);
        (*steps)(w);
      },
      nullptr);
  return runDialog(kMainDialog, recordingProcedure);
}

void QtBackend::react(std::function<int(Window, const Message&)> r) { reaction = std::move(r); }

std::vector<Seen> QtBackend::ofKind(MessageKind kind) {
  std::vector<Seen> found;
  for (const Seen& s : seen)
    if (s.kind == kind) found.push_back(s);
  return found;
}

int QtBackend::count(int id, int code) {
  int n = 0;
  for (const Seen& s : seen) n += s.kind == MsgControl && s.id == id && s.code == code;
  return n;
}

void QtBackend::forget() { seen.clear(); }
