// Where an owned window opens beside its owner: the template's place while it is on the screen,
// else a side of the owner with room, and over the owner only when no side has any.
#include "platform/core/placement.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& out, const WindowRect& r) {
  return out << "{" << r.x << ", " << r.y << ", " << r.cx << ", " << r.cy << "}";
}
static bool operator==(const WindowRect& a, const WindowRect& b) {
  return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy;
}

namespace {

using platformcore::placeBesideOwner;

bool overlaps(const WindowRect& a, const WindowRect& b) {
  return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool inside(const WindowRect& r, const WindowRect& screen) {
  return r.x >= screen.x && r.y >= screen.y && r.x + r.cx <= screen.x + screen.cx && r.y + r.cy <= screen.y + screen.cy;
}

constexpr WindowRect kScreen{0, 0, 1280, 1024};

struct Case {
  const char* name;
  WindowRect wanted, owner, screen, expected;
};

// The programmer's window stands 8 pixels left of its owner, the scientific-functions window 20
// above it, the Regression window 12 to its right (their templates' places on a 400 × 260 owner).
const Case kCases[] = {
    {"left of the owner, on the screen: the template's place", {392, 300, 200, 250}, {600, 298, 400, 260}, kScreen,
     {392, 300, 200, 250}},
    {"above the owner, on the screen", {634, 578, 290, 150}, {600, 298, 400, 260}, kScreen, {634, 578, 290, 150}},
    {"off the left edge: mirrored to the right, the same gap", {-58, 300, 200, 250}, {150, 298, 400, 260}, kScreen,
     {558, 300, 200, 250}},
    {"off the top: below the owner", {184, 1008, 290, 150}, {150, 728, 400, 260}, kScreen, {184, 558, 290, 150}},
    {"off the right edge: mirrored to the left", {1182, 300, 180, 130}, {770, 298, 400, 260}, kScreen,
     {578, 300, 180, 130}},
    {"partly off the right edge above the owner: moved along its side", {1100, 578, 290, 150}, {1000, 298, 400, 260},
     kScreen, {990, 578, 290, 150}},
    {"no room left or right: above, along the top as far as the screen allows", {-58, 300, 200, 250},
     {150, 298, 1000, 260}, kScreen, {0, 566, 200, 250}},
    {"no room left, right or above: below", {-58, 700, 200, 250}, {150, 698, 1000, 260}, kScreen,
     {0, 440, 200, 250}},
    {"no room anywhere: over the owner, on the screen", {-58, 20, 200, 250}, {150, 0, 1100, 1000}, kScreen,
     {0, 20, 200, 250}},
    {"the template's place reaches over the owner's frame: moved clear of it", {402, 300, 200, 250},
     {600, 298, 400, 260}, kScreen, {400, 300, 200, 250}},
    {"a work area with a panel at the bottom and the left", {10, 300, 200, 250}, {218, 298, 400, 260},
     {40, 30, 1240, 994}, {626, 300, 200, 250}},
};

TEST(Placement, TheTemplatesPlaceWhileOnTheScreenElseASideWithRoom) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const WindowRect placed = placeBesideOwner(c.wanted, c.owner, c.screen);
    EXPECT_EQ(placed, c.expected);
    EXPECT_EQ(placed.cx, c.wanted.cx) << "the size is the template's";
    EXPECT_EQ(placed.cy, c.wanted.cy);
  }
}

// Wherever the owner is on the screen, the window ends wholly on it and clear of the owner (one of
// the owner's sides always has room here).
TEST(Placement, OnTheScreenAndClearOfTheOwnerWhereverTheOwnerIs) {
  const WindowRect programmers{0, 0, 200, 250};  // 8 left of the owner, 2 above its bottom
  const WindowRect scientific{0, 0, 290, 150};   // 34 right of its left edge, 20 above it
  for (int x = 0; x <= 1280 - 400; x += 37) {
    for (int y = 0; y <= 1024 - 260; y += 41) {
      const WindowRect owner{x, y, 400, 260};
      for (const WindowRect& size : {programmers, scientific}) {
        const bool left = size.cx == programmers.cx;
        const WindowRect wanted{left ? x - 8 - size.cx : x + 34, left ? y + 2 : y + 260 + 20, size.cx, size.cy};
        const WindowRect placed = placeBesideOwner(wanted, owner, kScreen);
        SCOPED_TRACE(testing::Message() << "owner at " << x << "," << y << (left ? ", left" : ", above"));
        EXPECT_TRUE(inside(placed, kScreen)) << placed;
        EXPECT_FALSE(overlaps(placed, owner)) << placed;
        if (inside(wanted, kScreen)) {
          EXPECT_EQ(placed, wanted);
        }
      }
    }
  }
}

}  // namespace
