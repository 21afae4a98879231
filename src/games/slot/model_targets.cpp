/*
 * Chooses the three middle-row symbols of a spin from r, the bet and the loss streak. A listed r
 * gives three of one symbol, any other r three separate draws; a long enough losing streak may
 * then replace either with three 2s. The guard runs last, on whatever was chosen, and changes at
 * most one reel.
 */
#include "games/slot/model_targets.h"

#include <array>

namespace games::slot {

namespace {

struct DrawRange {
  int lo;
  int hi;
  int symbol;
};

// Every r not listed here gives three independent symbols (752 of 1000).
constexpr std::array<DrawRange, 18> kFixedRanges = {{
    {101, 130, 1},
    {131, 140, 3},
    {141, 160, 8},
    {161, 170, 6},
    {171, 180, 4},
    {181, 190, 7},
    {191, 200, 5},
    {201, 230, 1},
    {231, 238, 2},
    {241, 260, 8},
    {261, 270, 1},
    {271, 280, 5},
    {281, 300, 7},
    {301, 305, 6},
    {306, 310, 4},
    {311, 315, 3},
    {316, 320, 6},
    {321, 350, 1},
}};

constexpr int countFixed() {
  int n = 0;
  for (const auto& range : kFixedRanges) n += range.hi - range.lo + 1;
  return n;
}
// Checks the total only: where ranges overlap, fixedSymbolFor() takes the first match.
static_assert(countFixed() == 1000 - 752);

constexpr int next(int symbol) {
  return symbol % kSymbols + 1;
}

}  // namespace

int fixedSymbolFor(int r) {
  for (const auto& range : kFixedRanges) {
    if (r >= range.lo && r <= range.hi) return range.symbol;
  }
  // Gaps between ranges end here too, such as 239 and 240.
  return 0;
}

Targets guardTopPrize(const Strips& strips, Targets targets) {
  const Window window = windowFor(strips, targets);
  const auto shows9 = [&](int reel, Row row) {
    return window[static_cast<int>(row)][reel] == kTopPrize;
  };
  if (shows9(0, Row::Top) && shows9(1, Row::Top) && shows9(2, Row::Top)) {
    // Steps to the next symbol number, not the next strip position; kSymbols wraps to 1.
    targets[0] = next(targets[0]);
  } else if (shows9(0, Row::Bottom) && shows9(1, Row::Bottom) && shows9(2, Row::Bottom)) {
    targets[1] = next(targets[1]);
  } else if (shows9(0, Row::Top) && shows9(1, Row::Middle) && shows9(2, Row::Bottom)) {
    targets[0] = next(targets[0]);
  } else if (shows9(0, Row::Bottom) && shows9(1, Row::Middle) && shows9(2, Row::Top)) {
    targets[1] = next(targets[1]);
  }
  return targets;
}

Targets decideTargets(int r, int bet, const Strips& strips, Streak& streak,
                      engine::Random& random) {
  Targets targets{};
  if (const int symbol = fixedSymbolFor(r); symbol != 0) {
    targets.fill(symbol);
  } else {
    for (int& t : targets) t = random.range(1, kSymbols);
  }
  // The 1 to 3 draw happens only once losses exceed the threshold.
  if (streak.losses > streak.threshold && random.range(1, 3) == 2) {
    streak.losses = 0;
    targets.fill(2);
    streak.threshold = bet == 1 ? random.range(9, 12) : random.range(4, 9);
  }
  return guardTopPrize(strips, targets);
}

}  // namespace games::slot
