/*
 * Checks how changed screen areas are gathered: addArea merges rectangles into a short list, and
 * ChangedAreas compares the keyed objects of two successive frames. A frame is begin() followed by
 * add() in drawing order, back to front, so the order of the calls is part of what is compared.
 * The small helpers measure a list by what it covers and by how much it would draw.
 */
#include "engine/look_key.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ChangedAreas;
using engine::PixelArea;

// One area must hold the whole rectangle; being covered by two areas together doesn't count.
bool covered(const std::vector<PixelArea>& areas, const PixelArea& r) {
  for (const PixelArea& a : areas) {
    if (r.x >= a.x && r.y >= a.y && r.x + r.w <= a.x + a.w && r.y + r.h <= a.y + a.h) return true;
  }
  return false;
}

void add(std::vector<PixelArea>& areas, const PixelArea& r) {
  engine::addArea(areas, r, ChangedAreas::kMaxAreas);
}

// Overlaps count twice, since each area is drawn on its own. The cast widens before the product is
// taken.
long long pixels(const std::vector<PixelArea>& areas) {
  long long n = 0;
  for (const PixelArea& a : areas) n += static_cast<long long>(a.w) * a.h;
  return n;
}

TEST(ChangedAreas, AreasJoinOnlyWhereThatDrawsNoMore) {
  std::vector<PixelArea> areas;
  // Joined with the next one it makes a box of 52 by 52, 2704 pixels, against 5000 for the two
  // apart.
  add(areas, {10, 10, 50, 50});
  add(areas, {12, 12, 50, 50});  // nearly the same place: one area
  EXPECT_EQ(areas.size(), 1u);
  add(areas, {500, 500, 20, 20});  // far away: an area of its own
  EXPECT_EQ(areas.size(), 2u);
  add(areas, {0, 0, 0, 9});  // empty: nothing
  EXPECT_EQ(areas.size(), 2u);

  // Lit numbers on a diagonal, each touching the next, stay small areas
  // instead of one box over the whole board.
  std::vector<PixelArea> diagonal;
  // Joining two neighbours would take 110 by 110, 12100 pixels, against 7200 apart, so they stay
  // separate. One box over all ten would be 510 by 510.
  for (int i = 0; i < 10; ++i) add(diagonal, {i * 50, i * 50, 60, 60});
  EXPECT_LE(pixels(diagonal), 10 * 60 * 60);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(covered(diagonal, {i * 50, i * 50, 60, 60}));
}

TEST(ChangedAreas, ManyChangesAreDrawnInAFewAreasThatCoverThemAll) {
  std::vector<PixelArea> areas;
  std::vector<PixelArea> added;
  for (int i = 0; i < 100; ++i) {
    added.push_back({(i * 137) % 1000, (i * 71) % 700, 30 + i % 20, 30});
    add(areas, added.back());
  }
  EXPECT_LE(areas.size(), ChangedAreas::kMaxAreas);
  for (const PixelArea& r : added) EXPECT_TRUE(covered(areas, r));
}

TEST(ChangedAreas, AFrameDiffersWhereObjectsCameWentChangedOrCameToTheFront) {
  ChangedAreas c;
  c.begin();
  c.add(1, {0, 0, 10, 10});
  c.add(2, {100, 0, 10, 10});
  c.add(3, {200, 0, 10, 10});
  EXPECT_EQ(c.changed().size(), 3u);  // the first frame: all came
  c.begin();
  c.add(1, {0, 0, 10, 10});
  c.add(2, {100, 0, 10, 10});
  c.add(3, {200, 0, 10, 10});
  EXPECT_TRUE(c.changed().empty());
  // Nobody asks for this frame's changes, yet the next begin() still makes it the one to compare
  // with.
  c.begin();
  c.add(2, {100, 0, 10, 10});  // 1 went
  c.add(3, {200, 0, 10, 10});
  c.add(4, {300, 0, 10, 10});  // came
  c.begin();
  c.add(3, {200, 0, 10, 10});
  c.add(2, {100, 0, 10, 10});
  c.add(4, {300, 0, 10, 10});
  const auto areas = c.changed();
  ASSERT_EQ(areas.size(), 1u);  // only 2, now drawn over 3
  EXPECT_EQ(areas[0].x, 100);
}

TEST(ChangedAreas, ObjectsPutUpInFrontOfAStillFrameAreTheOnlyChange) {
  struct Item {
    std::uint64_t key;
    PixelArea box;
  };
  const std::vector<Item> still = {{1, {0, 0, 100, 100}}, {2, {10, 10, 20, 20}}};
  struct Case {
    const char* what;
    std::vector<Item> now;
    bool alone;
    // The added objects as a half-open range of positions in the new frame: 2 to 4 for the alert's
    // two. Read only where alone is true.
    std::size_t first, end;
  };
  // Object 2 ends at 30, so key 7 at 50 is clear of it and may count as in front although added
  // earlier; at 12 it lies underneath.
  const Case cases[] = {
      {"an alert over all",
       {still[0], still[1], {7, {0, 0, 100, 100}}, {8, {40, 40, 9, 9}}},
       true,
       2,
       4},
      {"added under a kept one clear of it", {still[0], {7, {50, 50, 9, 9}}, still[1]}, true, 1, 2},
      {"added under a kept one that covers it", {still[0], {7, {12, 12, 5, 5}}, still[1]}, false},
      {"added while another changed",
       {still[0], {3, {10, 10, 20, 20}}, {7, {50, 50, 9, 9}}},
       false},
      {"one went", {still[0]}, false},
      {"nothing changed", still, false},
  };
  for (const Case& c : cases) {
    ChangedAreas areas;
    areas.begin();
    for (const Item& i : still) areas.add(i.key, i.box);
    areas.begin();
    for (const Item& i : c.now) areas.add(i.key, i.box);
    // No case expects 99, so a true answer that leaves the range unset fails.
    std::size_t first = 99, end = 99;
    EXPECT_EQ(areas.addedInFront(first, end), c.alone) << c.what;
    if (c.alone) {
      EXPECT_EQ(first, c.first) << c.what;
      EXPECT_EQ(end, c.end) << c.what;
    }
  }
}

}  // namespace
