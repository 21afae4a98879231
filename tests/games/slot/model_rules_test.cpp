/*
 * Checks the slot machine's rules one function at a time, with no store and no model: the window
 * cut from the strips, the choice of target symbols, the guard that keeps 9-9-9 off all lines but
 * the middle one, and the pay of each line. Targets name the symbol each reel shows on the middle
 * row, and the strips supply the rows above and below. Scripted draws are used up in order, a
 * value outside the requested range is held to its nearest end, and the number still pending shows
 * how many draws a path made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "games/slot/model_evaluate.h"
#include "games/slot/model_targets.h"
#include "games/slot/model_types.h"

namespace games::slot {
namespace {

// The symbol before the target on the strip shows above it and the one after it below, so 5 has 4
// above and 6 below.
constexpr Strip kAscending{1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr Strip kDescending{9, 8, 7, 6, 5, 4, 3, 2, 1};
// No triple and no draw of (4, 5, 6) puts 9 on a guarded line of these.
constexpr Strips kUnguarded{kAscending, kDescending, kAscending};
// On equal strips a triple of targets also makes triples of the top and bottom rows, which is how
// 9-9-9 can reach a guarded line.
constexpr Strips kSame{kAscending, kAscending, kAscending};

TEST(SlotWindow, NeighboursWrapAroundTheStrip) {
  const Window w = windowFor(kSame, {1, 5, 9});
  // 1 is first on the strip, so the last symbol, 9, stands above it; likewise 9 has 1 below it.
  EXPECT_EQ(w[0], (std::array<int, 3>{9, 4, 8}));
  EXPECT_EQ(w[1], (std::array<int, 3>{1, 5, 9}));
  EXPECT_EQ(w[2], (std::array<int, 3>{2, 6, 1}));
}

TEST(SlotTargets, EveryBorderOfTheDrawTable) {
  struct Case {
    int r;
    int symbol;  // 0: three independent draws
  };
  // Neighbouring cases are the first and last r of a band, so a border shifted by one is caught. A
  // symbol can own several bands: 1 has 101 to 130, 201 to 230, 261 to 270 and 321 to 350.
  const std::vector<Case> cases = {
      {1, 0},   {100, 0}, {101, 1}, {130, 1}, {131, 3}, {140, 3},  {141, 8}, {160, 8}, {161, 6},
      {170, 6}, {171, 4}, {180, 4}, {181, 7}, {190, 7}, {191, 5},  {200, 5}, {201, 1}, {230, 1},
      {231, 2}, {238, 2}, {239, 0}, {240, 0}, {241, 8}, {260, 8},  {261, 1}, {270, 1}, {271, 5},
      {280, 5}, {281, 7}, {300, 7}, {301, 6}, {305, 6}, {306, 4},  {310, 4}, {311, 3}, {315, 3},
      {316, 6}, {320, 6}, {321, 1}, {350, 1}, {351, 0}, {1000, 0},
  };
  for (const Case& c : cases) {
    engine::ScriptedRandom random{4, 5, 6};
    // A fresh streak is not past its threshold, so no award can replace the symbols the table
    // gives.
    Streak streak;
    const Targets t = decideTargets(c.r, 1, kUnguarded, streak, random);
    if (c.symbol == 0) {
      EXPECT_EQ(t, (Targets{4, 5, 6})) << "r = " << c.r;
      EXPECT_EQ(random.pending(), 0u) << "r = " << c.r;
    } else {
      EXPECT_EQ(t, (Targets{c.symbol, c.symbol, c.symbol})) << "r = " << c.r;
      EXPECT_EQ(random.pending(), 3u) << "a fixed triple draws nothing, r = " << c.r;
    }
  }
}

TEST(SlotTargets, IndependentDrawsSpanOneToNine) {
  // 0 and 100 are held to the ends of the requested range, so the results 1 and 9 reveal its
  // limits.
  engine::ScriptedRandom random{0, 100, 9};
  Streak streak;
  EXPECT_EQ(decideTargets(500, 1, kUnguarded, streak, random), (Targets{1, 9, 9}));
}

TEST(SlotTargets, StreakAward) {
  struct Case {
    int losses, threshold, bet;
    std::vector<int> draws;  // after the three independent symbols 4, 5, 6
    Targets targets;
    int lossesAfter, thresholdAfter;
    std::size_t left;
  };
  // In the first case 6 losses exceed 5, so after 4-5-6 the award draw gives 2, and the 0 is held
  // to 9, the lowest new threshold at bet 1. Without an award no threshold is drawn, so the 7
  // stays pending, and the losses stay at 6 because choosing targets does not count a loss.
  const std::vector<Case> cases = {
      {6, 5, 1, {2, 0}, {2, 2, 2}, 0, 9, 0},     // new T from 9 ...
      {6, 5, 1, {2, 100}, {2, 2, 2}, 0, 12, 0},  // ... to 12 at bet 1
      {6, 5, 2, {2, 0}, {2, 2, 2}, 0, 4, 0},     // 4 to 9 at bets 2 and 3
      {6, 5, 3, {2, 100}, {2, 2, 2}, 0, 9, 0},
      {6, 5, 1, {1, 7}, {4, 5, 6}, 6, 5, 1},    // only a 2 awards
      {6, 5, 1, {100, 7}, {4, 5, 6}, 6, 5, 1},  // the award draw ends at 3
      {5, 5, 1, {2}, {4, 5, 6}, 5, 5, 1},       // s must exceed T
  };
  for (const Case& c : cases) {
    engine::ScriptedRandom random{4, 5, 6};
    for (int d : c.draws) random.push(d);
    Streak streak{c.losses, c.threshold};
    EXPECT_EQ(decideTargets(500, c.bet, kUnguarded, streak, random), c.targets);
    EXPECT_EQ(streak.losses, c.lossesAfter);
    EXPECT_EQ(streak.threshold, c.thresholdAfter);
    EXPECT_EQ(random.pending(), c.left);
  }
}

TEST(SlotTargets, GuardAlsoCoversTheStreakAward) {
  // 9 sits just above 2 on every reel, so a forced 2-2-2 shows 9-9-9 on top.
  constexpr Strip nineOverTwo{9, 2, 1, 3, 4, 5, 6, 7, 8};
  // r = 101 means 1-1-1 and draws no symbols, so the script holds just the award's 2 and the new
  // threshold.
  engine::ScriptedRandom random{2, 0};
  Streak streak{6, 5};
  // The guard steps the symbol's number, not its place on the strip: 2 becomes 3, although 1
  // follows 2 on these strips.
  EXPECT_EQ(decideTargets(101, 1, {nineOverTwo, nineOverTwo, nineOverTwo}, streak, random),
            (Targets{3, 2, 2}));
}

// A diagonal takes one symbol from each row: for 1-9-8 these are the 9 above 1, the 9 itself and
// the 9 below 8. Moving reel 1 on to 2 puts 1 in the top left corner and breaks the line.
TEST(SlotGuard, FirstTestThatHoldsMovesOneReel) {
  struct Case {
    Targets in, out;
  };
  // Ascending strips: 9 is above 1 and below 8.
  const std::vector<Case> cases = {
      {{1, 1, 1}, {2, 1, 1}},  // top row 9-9-9: reel 1 moves on
      {{8, 8, 8}, {8, 9, 8}},  // bottom row 9-9-9: reel 2 moves on
      {{1, 9, 8}, {2, 9, 8}},  // top-left to bottom-right: reel 1
      {{8, 9, 1}, {8, 1, 1}},  // bottom-left to top-right: reel 2, 9 becomes 1
      {{9, 9, 9}, {9, 9, 9}},  // the middle line keeps its top prize
      {{1, 1, 2}, {1, 1, 2}},  // two nines on top are no top prize
      {{8, 9, 8}, {8, 9, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(guardTopPrize(kSame, c.in), c.out);
  }
}

// Lines are numbered middle, top, bottom, falling, rising, and playing n of them means the first
// n. 2-2-2 pays 300 times the bet, while 9-9-9 pays 600 and 1200 at bets 1 and 2 but 2500 at bet
// 3.
TEST(SlotPays, LinesPayByTheirOwnSymbolAndOnlyWhenPlayed) {
  struct Case {
    Window window;
    int bet, lines, win;
    std::vector<int> won;
  };
  const Window middle2{{{1, 3, 4}, {2, 2, 2}, {5, 6, 7}}};
  const Window middle9{{{1, 3, 4}, {9, 9, 9}, {5, 6, 7}}};
  const Window top9middle1{{{9, 9, 9}, {1, 1, 1}, {2, 3, 4}}};
  const Window topOnly{{{9, 9, 9}, {1, 2, 3}, {4, 5, 6}}};
  const Window falling7{{{7, 1, 2}, {3, 7, 4}, {5, 6, 7}}};
  const Window rising8{{{1, 2, 8}, {3, 8, 4}, {8, 5, 6}}};
  // 1-1-1 pays 20 per line and bet: 5 x 20 = 100 at bet 1, and 2 x 20 x 3 = 120 with two lines at
  // bet 3.
  const Window allOnes{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
  const std::vector<Case> cases = {
      {middle2, 1, 1, 300, {1}},
      {middle2, 2, 1, 600, {1}},
      {middle2, 3, 1, 900, {1}},
      {middle9, 3, 1, 2500, {1}},
      {middle9, 2, 5, 1200, {1}},
      {top9middle1, 1, 3, 620, {1, 2}},  // 20 + 600
      {top9middle1, 1, 2, 620, {1, 2}},
      {top9middle1, 1, 1, 20, {1}},
      {topOnly, 1, 1, 0, {}},
      {topOnly, 3, 2, 2500, {2}},
      {falling7, 2, 3, 0, {}},
      {falling7, 2, 4, 80, {4}},
      {rising8, 1, 4, 0, {}},
      {rising8, 1, 5, 30, {5}},
      {allOnes, 1, 5, 100, {1, 2, 3, 4, 5}},
      {allOnes, 3, 2, 120, {1, 2}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const LineWins result = evaluateWindow(c.window, c.bet, c.lines);
    EXPECT_EQ(result.win, c.win) << "case " << i;
    EXPECT_EQ(result.wonLines, c.won) << "case " << i;
  }
}

}  // namespace
}  // namespace games::slot
