// The recording dialog procedure and the scripts of the contract tests.
#include "tests/platform/contract_fixture.h"

#include <list>

namespace {

// Keeps one message log, one reaction and a list of scripts for the whole process, which SetUp
// empties before a test. scriptNextDialog stores the steps and gives the driver a pointer to them;
// runPending, called back with it, finds the window by its template and runs the steps there.
// Meanwhile recordingProcedure logs what the window gets and lets the reaction choose the answer.
struct PendingScript {
  std::function<void(Window)> steps;
  int templateId = kContractDialog;
};

std::vector<Received> log;
Reaction reaction;
// A list, so that a script stays where it is while it installs the script of a nested dialog.
std::list<PendingScript> scripts;

void runPending(void* context) {
  const PendingScript& script = *static_cast<const PendingScript*>(context);
  Window window = driverFindWindow(script.templateId);
  EXPECT_NE(window, kNoWindow) << "the script runs inside an open dialog " << script.templateId;
  if (window != kNoWindow) script.steps(window);
}

}  // namespace

std::vector<Received>& received() { return log; }

void react(Reaction r) { reaction = std::move(r); }

int recordingProcedure(Window window, const Message& message) {
  Received r;
  r.window = window;
  r.kind = message.kind;
  r.id = message.id;
  r.code = message.code;
  r.param = message.param;
  if (message.kind == MsgAdjustWindow && message.rect) r.rect = *message.rect;
  r.frameVisible = isVisible(window, 0);
  // Logged before the reaction runs, so a reaction that queries the log finds its own message
  // there, and messages it causes come after it.
  log.push_back(r);
  // A copy: the reaction may install another while it runs.
  Reaction now = reaction;
  return now ? now(window, message) : 0;
}

void scriptNextDialog(const std::function<void(Window)>& steps, int templateId) {
  scripts.push_back({steps, templateId});
  driverSetScript(runPending, &scripts.back());
}

int runMainWindow(const std::function<void(Window)>& steps) {
  scriptNextDialog(steps);
  return runDialog(kContractDialog, recordingProcedure);
}

void forgetReceived() { log.clear(); }

int countControl(int id, int code) {
  int count = 0;
  for (const Received& r : log)
    if (r.kind == MsgControl && r.id == id && r.code == code) ++count;
  return count;
}

std::vector<Received> ofKind(MessageKind kind) {
  std::vector<Received> found;
  for (const Received& r : log)
    if (r.kind == kind) found.push_back(r);
  return found;
}

std::vector<MessageKind> kindsBesideNotifications() {
  std::vector<MessageKind> kinds;
  for (const Received& r : log)
    if (r.kind != MsgControl) kinds.push_back(r.kind);
  return kinds;
}

void PlatformContract::SetUp() {
  driverReset();
  log.clear();
  reaction = nullptr;
  scripts.clear();
}

void PlatformContract::TearDown() {
  // Goes first because a reaction may hold references to locals of the test body that has ended.
  reaction = nullptr;
  // The driver was handed a pointer into scripts, so it is reset while that entry still exists.
  driverReset();
  scripts.clear();
}
