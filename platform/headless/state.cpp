// The headless backend's memory, and what the core asks of it about frames, the keyboard and the
// modal loop.
#include "platform/headless/headless_state.h"

namespace headless {

// Answers the core from one static State and from Frame records on the heap, with no window system
// behind them. A template becomes a Frame holding its Controls in pixels; later calls find these
// again through frameOf and findControl. Showing, hiding and activating change only flags and the
// active window in state(), which is built on first use and set back to its defaults by
// backendReset.
State& state() {
  static State s;
  return s;
}

Control* findControl(Window window, int id) {
  Frame* frame = frameOf(window);
  return frame ? controlWithId(frame->controls, id) : nullptr;
}

}  // namespace headless

namespace platformcore {

using namespace headless;

namespace {

WindowRect toPixels(int x, int y, int cx, int cy) {
  return {x * kPixelsPerUnitX, y * kPixelsPerUnitY, cx * kPixelsPerUnitX, cy * kPixelsPerUnitY};
}

Control controlFrom(const ControlTemplate& from) {
  Control control;
  control.id = from.id;
  control.kind = from.kind;
  control.style = from.style;
  // A std::string must not be built from a null pointer, so a template without text gives an empty
  // one.
  control.text = from.text ? from.text : "";
  // Cursor and anchor meet behind the last character, so nothing is selected: "abc" puts both at
  // 3.
  control.cursor = control.anchor = static_cast<int>(control.text.size());
  if (from.kind == ControlKind::EntryField) control.limit = kEntryFieldLimit;
  control.shown = (from.style & StyleHidden) == 0;
  control.rect = toPixels(from.x, from.y, from.cx, from.cy);
  return control;
}

}  // namespace

// The caller gets a raw pointer and must hand it to backendDestroyFrame, which deletes it.
Frame* backendCreateFrame(Window window, const DialogTemplate& from, Window owner, bool modal) {
  (void)window;
  (void)modal;
  auto* frame = new Frame;
  frame->title = from.title ? from.title : "";
  frame->rect = toPixels(from.x, from.y, from.cx, from.cy);
  // an owned window's template place counts from its owner's lower left corner
  if (const Frame* ownerFrame = frameOf(owner)) {
    // The owner's place already includes that of its own owner, so offsets add up: an owner at x
    // 100 and a template place of 20 pixels give 120.
    frame->rect.x += ownerFrame->rect.x;
    frame->rect.y += ownerFrame->rect.y;
  }
  for (int i = 0; i < from.controlCount; ++i) frame->controls.push_back(controlFrom(from.controls[i]));
  return frame;
}

void backendDestroyFrame(Frame* frame) { delete frame; }

void backendShowFrame(Window window, bool activateIt) {
  if (Frame* frame = frameOf(window)) frame->shown = true;
  if (activateIt) activate(window);
}

// A hidden window has no keyboard.
void backendHideFrame(Window window) {
  if (Frame* frame = frameOf(window)) frame->shown = false;
  if (state().active == window) state().active = kNoWindow;
}

bool backendFrameShown(Window window) {
  const Frame* frame = frameOf(window);
  return frame && frame->shown;
}

// Minimized, the frame keeps its controls in memory: nothing to do.
void backendShowMinimized(Window window, bool minimized) {
  (void)window;
  (void)minimized;
}

bool backendIsActive(Window window) { return window != kNoWindow && state().active == window; }
void backendActivate(Window window) { state().active = window; }
// Not the opposite of backendIsActive: when no window is active, both are false.
bool backendKeyboardElsewhere(Window window) { return state().active != kNoWindow && state().active != window; }

// The focus is the core's own record here.
void backendFocusWidget(Window window, int id) {
  (void)window;
  (void)id;
}

bool backendHasControl(Window window, int id) { return findControl(window, id) != nullptr; }

void backendDestroyControl(Window window, int id) {
  // An id without a match removes nothing; pointers to the controls that remain stay valid, as the
  // list moves none of them.
  frameOf(window)->controls.remove_if([id](const Control& control) { return control.id == id; });
}

bool backendControlShown(Window window, int id) {
  const Control* control = findControl(window, id);
  return control && control->shown;
}

void backendClick(Window window, int id) {
  Control* control = findControl(window, id);
  if (!control) return;
  if (control->kind == ControlKind::PushButton) {
    send(window, makeMessage(MsgCommand, id));
  } else if (control->kind == ControlKind::CheckBox) {
    // Toggled before the notice goes out, so that a handler asking for the state gets the new one.
    control->checked = !control->checked;
    notify(window, id, NotifyClicked);
  } else if (control->kind == ControlKind::RadioButton) {
    setChecked(window, id, true);
    notify(window, id, NotifyClicked);
  }
}

void backendInsertText(Window window, int id, const std::string& text) { insertAtCursor(window, id, text); }

// The driver script is everything the user does.
void backendRunLoop(Window window) { runScriptOnce(window); }
void backendExitLoop(Window window) { (void)window; }
bool backendHasUser() { return false; }

void backendBeep() {}
void backendShowWaitPointer(bool wait) { (void)wait; }
bool backendMouseButton2Down() { return false; }

void backendReset() { state() = State{}; }

}  // namespace platformcore
