// What the backend contract tests share. They use only the window-system layer and its driver, so
// the same sources run against every backend. Each test runs its steps as the driver script of a
// window of their own template (contract_templates.cpp), whose procedure records every message it
// gets; a test that needs the procedure to act installs a reaction.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "platform/driver.h"
#include "platform/window_system.h"

// The tests' own templates: a window with a control of each kind, its menu offering the colours
// of its controls, and a plain dialog without them.
inline constexpr int kContractDialog = 1;
inline constexpr int kPlainDialog = 2;

// The controls of the window.
namespace ctl {
inline constexpr int kResult = 1;     // read-only entry field with a margin, the first tab stop in reading order
inline constexpr int kStatus = 2;     // read-only entry field without a margin
inline constexpr int kFormula = 3;    // entry field with a margin
inline constexpr int kAutoclip = 4;   // check box
inline constexpr int kClipvar = 5;    // check box
inline constexpr int kDivide = 6;     // push button with the division sign
inline constexpr int kPlus = 7;       // push button
inline constexpr int kFormats = 8;    // drop-down list
inline constexpr int kPrecision = 9;  // spin button
inline constexpr int kX = 10;         // entry field
inline constexpr int kHistory = 11;   // list box, hidden at start
inline constexpr int kOk = 1;         // the plain dialog's push button
}  // namespace ctl

inline bool operator==(const WindowRect& a, const WindowRect& b) {
  return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}
inline void PrintTo(const WindowRect& r, std::ostream* out) {
  *out << "{" << r.x << ", " << r.y << ", " << r.cx << ", " << r.cy << "}";
}

struct Received {
  Window window = kNoWindow;
  MessageKind kind = MsgInitDialog;
  int id = 0;
  int code = 0;
  long param = 0;
  WindowRect rect;            // the request, for MsgAdjustWindow
  bool frameVisible = false;  // isVisible(window, 0) when the message arrived
};

// Every message the recording procedure got, in order.
std::vector<Received>& received();
// Called after each message is recorded; its answer is the procedure's (without one: 0).
using Reaction = std::function<int(Window, const Message&)>;
void react(Reaction reaction);
int recordingProcedure(Window window, const Message& message);

// Runs the window with `steps` as its driver script and returns what runDialog returns.
int runMainWindow(const std::function<void(Window)>& steps);
// Installs `steps` as the script of the next modal dialog.
void scriptNextDialog(const std::function<void(Window)>& steps, int templateId = kContractDialog);

// The messages received from now on, and queries on them.
void forgetReceived();
int countControl(int id, int code);
std::vector<Received> ofKind(MessageKind kind);
// The kinds of the messages received, control notifications left out.
std::vector<MessageKind> kindsBesideNotifications();

class PlatformContract : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
