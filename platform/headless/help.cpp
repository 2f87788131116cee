// The headless help viewer shows nothing; the core keeps the book and the requests on record.
#include "platform/core/backend.h"
#include "platform/headless/headless_state.h"

namespace platformcore {

void backendShowHelp(HelpView view, bool showPage) {
  (void)view;
  (void)showPage;
}
void backendShowHelpPage() {}

void backendCloseHelp() {}

}  // namespace platformcore

using namespace headless;

void driverPressF1(Window window) {
  if (isOpen(window) && isVisible(window, 0)) send(window, makeMessage(MsgHelp, focusedControl(window)));
}
