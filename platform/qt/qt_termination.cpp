// A plain kill (SIGTERM) or a hang-up (SIGHUP), as a desktop sends them at logout, closes the
// program as the user's close does: every open modal dialog, the newest first, gets the close a
// user would give it, so the main window saves what it saves when the user closes it. A signal
// handler may only write to a pipe; the event loop reads it.
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "platform/qt/qt_state.h"

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

namespace qtbackend {

void watchTermination() {
  if (signalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  ::fcntl(signalPipe[0], F_SETFL, O_NONBLOCK);
  ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char byte;
    while (::read(signalPipe[1], &byte, 1) == 1) {
    }
    std::vector<Window> open;
    for (const auto& [window, dialog] : qtbackend::dialogs())
      if (dialog.modal && dialog.life == qtbackend::Life::Open) open.push_back(window);
    for (auto w = open.rbegin(); w != open.rend(); ++w) qtbackend::closeAsUser(*w);
  });
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace qtbackend
