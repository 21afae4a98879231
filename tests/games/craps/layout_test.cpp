// The table's places: every chip lies inside the area it stands for, and
// nothing in a number box covers its numeral.
#include "games/craps/layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace L = games::craps::layout;
using games::craps::Bet;

struct Square {
  double x0, y0, x1, y1;
};
Square squareOf(const L::Spot& s) {
  return {s.x - s.size / 2, s.y - s.size / 2, s.x + s.size / 2, s.y + s.size / 2};
}
bool overlap(const Square& a, const Square& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST(CrapsLayout, EveryChipStaysInsideItsAreaClearOfTheBorders) {
  constexpr double kMargin = 4;
  for (int i = 0; i < games::craps::kBetCount; ++i) {
    const Bet b = games::craps::betAt(i);
    SCOPED_TRACE(std::string(L::betKey(b)));
    const L::Area a = L::areaOf(b);
    const Square chip = squareOf(L::chipSpot(b));
    EXPECT_GE(chip.x0, a.x0 + kMargin);
    EXPECT_LE(chip.x1, a.x1() - kMargin);
    EXPECT_GE(chip.y0, a.y0 + kMargin);
    EXPECT_LE(chip.y1, a.y1() - kMargin);
  }
}

TEST(CrapsLayout, ThePuckAndThePointChipsLeaveTheNumeralInView) {
  for (int n : games::craps::kPointNumbers) {
    SCOPED_TRACE(n);
    // The numeral's box: as high as its size, and at most that wide for
    // two digits (the words SIX and NINE are set smaller).
    const L::Spot numeral = L::numeralSpot(n);
    const Square text{numeral.x - numeral.size * 0.8, numeral.y - numeral.size * 0.4,
                      numeral.x + numeral.size * 0.8, numeral.y + numeral.size * 0.4};
    EXPECT_FALSE(overlap(squareOf(L::puckSpot(n)), text));
    EXPECT_FALSE(overlap(squareOf(L::comePointSpot(n)), text));
    EXPECT_FALSE(overlap(squareOf(L::dontComePointSpot(n)), text));
    const L::Area box = L::numberBox(L::boxIndex(n));
    EXPECT_GE(squareOf(L::puckSpot(n)).y0, box.y0);
    EXPECT_LE(squareOf(L::puckSpot(n)).x1, box.x1());
  }
}

}  // namespace
