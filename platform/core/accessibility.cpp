// What a screen reader is told beyond the controls themselves: the news announced for a window's
// focused control, on record for the driver.
#include "platform/core/backend.h"

using namespace platformcore;

void announce(Window window, const std::string& text) {
  if (!isOpen(window)) return;
  if (!text.empty()) recorded().announcements.push_back(text);
  backendAnnounce(window, text);
}

const std::vector<std::string>& driverAnnouncements() {
  noteDriverUse();
  return recorded().announcements;
}
