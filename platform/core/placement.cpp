// The place of an owned window beside its owner (placement.h).
#include "platform/core/placement.h"

#include <algorithm>
#include <array>

namespace platformcore {

namespace {

enum class Side { Left, Right, Below, Above };

int right(const WindowRect& r) { return r.x + r.cx; }
int top(const WindowRect& r) { return r.y + r.cy; }

bool inside(const WindowRect& r, const WindowRect& screen) {
  return r.x >= screen.x && r.y >= screen.y && right(r) <= right(screen) && top(r) <= top(screen);
}

// How far `r` stands off the owner on each side; negative where it reaches over that edge.
int separation(Side side, const WindowRect& r, const WindowRect& owner) {
  switch (side) {
    case Side::Left: return owner.x - right(r);
    case Side::Right: return r.x - right(owner);
    case Side::Below: return owner.y - top(r);
    case Side::Above: return r.y - top(owner);
  }
  return 0;
}

Side opposite(Side side) {
  switch (side) {
    case Side::Left: return Side::Right;
    case Side::Right: return Side::Left;
    case Side::Below: return Side::Above;
    case Side::Above: return Side::Below;
  }
  return side;
}

bool horizontal(Side side) { return side == Side::Left || side == Side::Right; }

// The coordinate that brings an extent [at, at + size) onto [low, high) as far as it fits; the
// low end wins when it is too large.
int ontoScreen(int at, int size, int low, int high) { return std::max(low, std::min(at, high - size)); }

// `wanted` on `side` of the owner with `gap` between them; along the side its coordinate is kept
// as far as the screen allows.
WindowRect besideOwner(const WindowRect& wanted, Side side, int gap, const WindowRect& owner,
                       const WindowRect& screen) {
  WindowRect r = wanted;
  switch (side) {
    case Side::Left: r.x = owner.x - gap - r.cx; break;
    case Side::Right: r.x = right(owner) + gap; break;
    case Side::Below: r.y = owner.y - gap - r.cy; break;
    case Side::Above: r.y = top(owner) + gap; break;
  }
  if (horizontal(side))
    r.y = ontoScreen(r.y, r.cy, screen.y, top(screen));
  else
    r.x = ontoScreen(r.x, r.cx, screen.x, right(screen));
  return r;
}

}  // namespace

WindowRect placeBesideOwner(const WindowRect& wanted, const WindowRect& owner, const WindowRect& screen) {
  // the template's side is the one it stands farthest off (or reaches least over)
  constexpr std::array<Side, 4> kSides = {Side::Left, Side::Right, Side::Below, Side::Above};
  Side side = kSides[0];
  for (Side s : kSides)
    if (separation(s, wanted, owner) > separation(side, wanted, owner)) side = s;
  const int gap = std::max(0, separation(side, wanted, owner));

  WindowRect place = wanted;
  if (separation(side, wanted, owner) < 0) place = besideOwner(wanted, side, 0, owner, screen);
  if (inside(place, screen)) return place;

  const Side across = horizontal(side) ? Side::Below : Side::Left;
  for (Side s : {side, opposite(side), opposite(across), across}) {
    const WindowRect candidate = besideOwner(wanted, s, gap, owner, screen);
    if (inside(candidate, screen)) return candidate;
  }
  WindowRect r = wanted;
  r.x = ontoScreen(r.x, r.cx, screen.x, right(screen));
  r.y = ontoScreen(r.y, r.cy, screen.y, top(screen));
  return r;
}

}  // namespace platformcore
