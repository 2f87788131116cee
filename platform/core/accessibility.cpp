// What a screen reader is told beyond the controls themselves: the news announced for a window's
// focused control, on record for the driver.
#include "platform/core/backend.h"

using namespace platformcore;

// The record is kept in a running program too, where every pause after a change announces its
// result: it keeps the newest announcements only, so that a long session does not keep them all.
void announce(Window window, const std::string& text) {
  if (!isOpen(window)) return;
  std::vector<std::string>& said = recorded().announcements;
  if (!text.empty()) said.push_back(text);
  if (said.size() > kAnnouncementsKept) said.erase(said.begin(), said.end() - kAnnouncementsKept / 2);
  backendAnnounce(window, text);
}

const std::vector<std::string>& driverAnnouncements() {
  noteDriverUse();
  return recorded().announcements;
}
