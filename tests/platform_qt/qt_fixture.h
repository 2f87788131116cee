// What the Qt backend's own tests share: the main window's dialog run with a recording procedure
// and a driver script of steps. They draw the program's own templates, named by their id headers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/driver.h"
#include "platform/qt/qt_peek.h"
#include "platform/window_system.h"
#include "resources/main_ids.h"
#include "resources/programmers_ids.h"
#include "resources/regression_ids.h"
#include "resources/scientific_ids.h"

struct Seen {
  MessageKind kind;
  int id, code;
  long param;
  WindowRect rect;
  bool frameVisible;
};

class QtBackend : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the main window's dialog with `steps` as its script; returns what runDialog returns.
  static int run(const std::function<void(Window)>& steps);
  // The procedure's answer to each message after recording it (without one: 0).
  static void react(std::function<int(Window, const Message&)> reaction);
  static std::vector<Seen> ofKind(MessageKind kind);
  static int count(int id, int code);
  static void forget();
};

inline bool sameRect(const WindowRect& a, const WindowRect& b) {
  return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}
