// Where a window owned by another opens: its template's place beside the owner while that is
// wholly on the screen, otherwise beside the owner on a side with room. Pure arithmetic on outer
// rectangles (frames included), so that every backend, and its tests, decide alike.
#pragma once

#include "platform/window_system.h"

namespace platformcore {

// `wanted` is the template's place of the owned window, `owner` the owner's rectangle and
// `screen` the screen's work area, all outer rectangles in one coordinate system with y upward.
// The side of the owner that the template puts the window on, and the gap it leaves there, are
// kept while the window is wholly on the screen; a template place that touches the owner's frame
// is moved clear of it. Otherwise the window goes to the first side of the owner with room, in
// this order: the same side (moved along it onto the screen), the opposite side (the template's
// place mirrored), then the other two sides; along its side it keeps the template's coordinate as
// far as the screen allows. Only when no side has room does it overlap the owner: then the
// template's place is moved onto the screen as far as it fits.
[[nodiscard]] WindowRect placeBesideOwner(const WindowRect& wanted, const WindowRect& owner, const WindowRect& screen);

}  // namespace platformcore
