// The winner of a round from a fresh deck by enumeration, checked against a
// hand count and a seeded run of the table's own deal and settlement.
#include <gtest/gtest.h>

#include "support/odds_tally.h"

#include "engine/random.h"
#include "games/baccarat/odds.h"

namespace games::baccarat {
namespace {

TEST(BaccaratOdds, TheWinnersShareTheDealsAndTheSpotsPayByTheTable) {
  const WinnerChances w = winnerChances();
  EXPECT_NEAR(w.player + w.banker + w.tie, 1, 1e-12);
  // Each side returns twice its chance of winning; the tie nine times.
  EXPECT_NEAR(spotOdds(Spot::Player, w).rtp, 2 * w.player, 1e-12);
  EXPECT_NEAR(spotOdds(Spot::Banker, w).rtp, 2 * w.banker, 1e-12);
  EXPECT_NEAR(spotOdds(Spot::Tie, w).rtp, 9 * w.tie, 1e-12);
  EXPECT_NEAR(spotOdds(Spot::Tie, w).hitFrequency, w.tie, 1e-12);
}

TEST(BaccaratOdds, ASeededRunOfTheTableAgreesWithTheEnumeration) {
  const WinnerChances w = winnerChances();
  engine::SharedRandom random(99);
  testing_support::Tally player, banker, tie;
  for (int round = 0; round < 200000; ++round) {
    const Winner winner = decide(roundOf(randomized(random))).winner;
    player.add(winner == Winner::Player);
    banker.add(winner == Winner::Banker);
    tie.add(winner == Winner::Tie);
  }
  EXPECT_TRUE(player.covers(w.player)) << player.mean() << " vs " << w.player;
  EXPECT_TRUE(banker.covers(w.banker)) << banker.mean() << " vs " << w.banker;
  EXPECT_TRUE(tie.covers(w.tie)) << tie.mean() << " vs " << w.tie;
}

}  // namespace
}  // namespace games::baccarat
