// Headless frames: the window system's start and end, the window order and the size limits, which
// memory only keeps for the driver to report.
#include "platform/headless/headless_state.h"

using namespace headless;

int startWindowSystem(int& argc, char** argv, std::string& reason) {
  (void)argc;
  (void)argv;
  reason.clear();
  return 1;
}

// The program's windows end with it; what reached the user (message boxes, the clipboard, beeps)
// stays on record until the driver is reset, so a test can look at it after the program ended.
void endWindowSystem() {
  forgetAllDialogs();
  recorded().script = nullptr;
  recorded().scriptContext = nullptr;
  setWaitPointer(false);
}

// There is no window order to change in memory.
void bringToTop(Window window) { (void)window; }

void keepOnTop(Window window, bool onTop) {
  if (Frame* frame = frameOf(window)) frame->onTop = onTop;
}

void setSizeLimits(Window window, const SizeLimits& limits) {
  if (Frame* frame = frameOf(window)) frame->sizeLimits = limits;
}

Window driverActiveWindow() { return state().active; }

bool driverKeptOnTop(Window window) {
  const Frame* frame = frameOf(window);
  return frame && frame->onTop;
}

SizeLimits driverSizeLimits(Window window) {
  const Frame* frame = frameOf(window);
  return frame ? frame->sizeLimits : SizeLimits{};
}
