// The crash guard.
#include "frame/crash_guard.h"

#include <signal.h>
#include <unistd.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/engine_state.h"
#include "files/places.h"
#include "files/user_file.h"
#include "platform/window_system.h"
#include "solver/solver.h"
#include "window/editing.h"
#include "window/main_window_state.h"

namespace {

// The last line of a report: to whom such formulas can be sent. Empty: no line.
constexpr const char* kReportContactText = "";

char alternateStack[1 << 16];

void onFault(int) { crashGuard(); }

// A clipboard text dies with its owner unless a clipboard manager takes it over, so the report
// is also written where the user can find it after the program has gone.
void keepReport(const std::string& report) {
  FileFailure ignored;
  [[maybe_unused]] const bool made = makeUserFolder(currentStateFolder(), ignored);
  [[maybe_unused]] const bool kept = replaceFile(crashReportPath(), report);
}

constexpr int kFaultSignals[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGABRT};

}  // namespace

void installFaultTrap() {
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onFault;
  action.sa_flags = SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (int signal : kFaultSignals) sigaction(signal, &action, nullptr);
  engine.currentOperation.kind = OperationKind::None;
}

void crashGuard() {
  std::feclearexcept(FE_ALL_EXCEPT);
  // a second fault while the report is made ends the program at once
  for (int signal : kFaultSignals) ::signal(signal, SIG_DFL);
  // The report is built and kept before the question, so that a crash is not lost when nobody
  // answers it (a kill at logout answers it for the user).
  std::string& report = mainState.formulaFieldText;
  appendVariableLines(report);
  report += std::string("\r\nNumora ") + kVersion + " OS/2";
  if (solver.solveInProgress) report += "\r\nRegression " + solver.targetText;
  if (*kReportContactText) report += std::string("\r\n") + kReportContactText;
  keepReport(report);
  const MessageBoxAnswer answer = messageBox(
      mainState.mainWindow,
      chooseText("You have found a formula which makes serious trouble to Numora! Sorry, Numora must be "
                 "terminated. (I would be interested in knowing your input.) Do you want to save the main "
                 "entry filed into the clipboard?",
                 "Sie haben eine Formel gefunden, die Numora zum Abbruch zwingt. Daran w\x84re ich interessiert. "
                 "Soll der Inhalt des Eingabefeldes in die Zwischenablage gesichert werden?"),
      MessageBoxStyle::YesNoWarning);
  if (answer == MessageBoxAnswer::Yes) copyToClipboard(report);
  std::fflush(nullptr);
  _exit(1);
}
