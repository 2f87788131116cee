// The window manager's view of a window, read from (and a title written to) the X server.
#include "platform/qt/qt_x11.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#if defined(NUMORA_HAVE_XCB) && QT_CONFIG(xcb)
#define NUMORA_READS_X11 1
#include <xcb/xcb.h>
#endif

namespace qtbackend {

#ifdef NUMORA_READS_X11

namespace {

// Null before the application object exists and on any platform other than xcb; the callers take
// null as "not on X11".
xcb_connection_t* connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The X window of a shown (or at least created) top-level widget; 0 when there is none.
xcb_window_t xWindow(const QWidget* window) {
  // winId() creates a native window when there is none, so these tests keep a mere question about
  // a widget from creating one.
  if (!window || !window->windowHandle() || !window->testAttribute(Qt::WA_WState_Created)) return 0;
  return static_cast<xcb_window_t>(window->winId());
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  // The 0 lets the server create an unknown name, so XCB_ATOM_NONE comes back only when the
  // request fails. Each call waits for the server's answer.
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t found = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return found;
}

// The 32-bit values of a property of the window (at most 32 of them).
int values(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, uint32_t* out) {
  // The length of 32 counts four-byte units, so `out` must have room for 32 values.
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 32), nullptr);
  int count = 0;
  // A property the window lacks comes back with format 0 and so counts as no values.
  if (reply && reply->format == 32) {
    // The length is in bytes: 8 bytes make 2 values.
    count = xcb_get_property_value_length(reply) / 4;
    std::memcpy(out, xcb_get_property_value(reply), static_cast<std::size_t>(count) * 4);
  }
  std::free(reply);
  return count;
}

}  // namespace

bool readsWindowManager() { return connection() != nullptr; }

ManagedState managedState(const QWidget* window) {
  xcb_connection_t* c = connection();
  const xcb_window_t w = xWindow(window);
  if (!c || !w) return ManagedState::Unknown;
  uint32_t state[32];
  // With no value read, state[0] is uninitialised and must not be looked at.
  if (values(c, w, atom(c, "WM_STATE"), state) < 1) return ManagedState::Unknown;
  constexpr uint32_t kNormal = 1, kIconic = 3;
  if (state[0] == kNormal) return ManagedState::Normal;
  if (state[0] == kIconic) return ManagedState::Iconic;
  return ManagedState::Unknown;
}

bool keptAboveByManager(const QWidget* window) {
  xcb_connection_t* c = connection();
  const xcb_window_t w = xWindow(window);
  if (!c || !w) return false;
  uint32_t states[32];
  const int count = values(c, w, atom(c, "_NET_WM_STATE"), states);
  const xcb_atom_t above = atom(c, "_NET_WM_STATE_ABOVE");
  for (int i = 0; i < count; ++i)
    if (states[i] == above) return true;
  return false;
}

void showNoTitle(QWidget* window) {
  xcb_connection_t* c = connection();
  if (!c || !window) return;
  // Unlike xWindow, this creates the native window if need be, so the title can be emptied before
  // the window is shown.
  const xcb_window_t w = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_NAME"), utf8, 8, 0, "");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
  // xcb buffers requests, and no reply is awaited here that would send them.
  xcb_flush(c);
}

#else

bool readsWindowManager() { return false; }
ManagedState managedState(const QWidget*) { return ManagedState::Unknown; }
bool keptAboveByManager(const QWidget*) { return false; }
void showNoTitle(QWidget*) {}

#endif

}  // namespace qtbackend
