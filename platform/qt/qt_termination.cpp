// A plain kill (SIGTERM), a hang-up (SIGHUP), as a desktop sends them at logout, and Ctrl-C in
// the terminal (SIGINT) close the program as the user's close does: every open message box, colour
// chooser or menu gets its default answer (the one place that runs them gives it), every open
// modal dialog, the newest first, gets the close a user would give it, so the main window saves
// what it saves when the user closes it. From then on a message box or chooser is answered with
// its default without being shown, and a dialog that opens later (the main window behind a box of
// the command line) is closed as soon as it runs. SIGQUIT keeps its
// meaning: it ends the program with a core dump. A signal handler may only write to a pipe; the
// event loop reads it.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "platform/qt/qt_state.h"

namespace {

int signalPipe[2] = {-1, -1};
bool terminating = false;
constexpr int kRecheckMilliseconds = 20;  // how soon a dialog opened after the signal is closed

void onTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

void closeEverything() {
  qtbackend::answerBlockingDialogs();
  std::vector<Window> open;
  for (const auto& [window, dialog] : qtbackend::dialogs())
    if (dialog.modal && dialog.life == qtbackend::Life::Open) open.push_back(window);
  for (auto w = open.rbegin(); w != open.rend(); ++w) qtbackend::closeAsUser(*w);
}

}  // namespace

namespace qtbackend {

bool terminationRequested() { return terminating; }

void watchTermination() {
  if (signalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
  ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  auto* recheck = new QTimer(QCoreApplication::instance());
  recheck->setInterval(kRecheckMilliseconds);
  QObject::connect(recheck, &QTimer::timeout, closeEverything);
  QObject::connect(notifier, &QSocketNotifier::activated, [recheck] {
    char byte;
    while (::read(signalPipe[1], &byte, 1) == 1) {
    }
    terminating = true;
    closeEverything();
    recheck->start();
  });
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace qtbackend
