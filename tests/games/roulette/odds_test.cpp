// Every spot kind against the 37 pockets: a standard single-zero table set up
// through the same enumeration, this table's covered-count rule, and a
// seeded run of the real draw and settlement.
#include <gtest/gtest.h>

#include "support/odds_tally.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "games/roulette/draw.h"
#include "games/roulette/odds.h"
#include "games/roulette/payout.h"

namespace games::roulette {
namespace {

TEST(RouletteOdds, AStandardSingleZeroTableReturns97Point30OnEverySpot) {
  const PayoutRule standard = [](std::size_t covered) { return 36.0 / covered; };
  for (const Spot& spot : spots()) {
    EXPECT_NEAR(wagerOdds(oneChip(spot), standard).rtp, 36.0 / 37, 1e-12) << spot.cover;
  }
  EXPECT_NEAR(wagerOdds(oneChip(spots()[1]), standard).rtp, 0.9730, 5e-5);
}

TEST(RouletteOdds, ThisTablePaysByTheCoveredCount) {
  struct Case {
    SpotKind kind;
    double rtp;
  };
  // One chip: 35 on one number, 17 on two, 11 on three, 8 on four, 2 on
  // twelve or eighteen, each the whole payment with the stake in it.
  const Case cases[] = {{SpotKind::Zero, 35.0 / 37},     {SpotKind::Straight, 35.0 / 37},
                        {SpotKind::RowSplit, 34.0 / 37}, {SpotKind::StreetSplit, 34.0 / 37},
                        {SpotKind::Trio, 33.0 / 37},     {SpotKind::Corner, 32.0 / 37},
                        {SpotKind::Column, 24.0 / 37},   {SpotKind::Dozen, 24.0 / 37},
                        {SpotKind::EvenMoney, 36.0 / 37}};
  for (const Case& c : cases) {
    for (const Spot& spot : spots()) {
      if (spot.kind != c.kind) continue;
      EXPECT_NEAR(wagerOdds(oneChip(spot)).rtp, c.rtp, 1e-12) << spot.cover;
    }
  }
  // Every number once covers 37 and pays 35 times the whole stake, always.
  const odds::BetOdds best = analyse().bets.back();
  EXPECT_NEAR(best.rtp, 35, 1e-12);
  EXPECT_EQ(best.hitFrequency, 1);
}

TEST(RouletteOdds, ASeededRunOfTheRealDrawAgreesWithTheExactReturn) {
  // A corner and a straight up: five numbers covered, paid 35 to 1.
  Wager wager;
  for (const Spot& spot : spots()) {
    if ((spot.kind == SpotKind::Corner && spot.ordinal == 0) ||
        (spot.kind == SpotKind::Straight && spot.ordinal == 20))
      wager.add(10, spot);
  }
  const odds::BetOdds exact = wagerOdds(wager);
  engine::SharedRandom random(7);
  engine::SettableClock clock(1'700'000'000);
  testing_support::Tally returns;
  for (int spin = 0; spin < 100000; ++spin) {
    clock.advanceMs(1000);
    returns.add(settle(wager, drawPocket(random, clock).number).paid / wager.stake);
  }
  EXPECT_TRUE(returns.covers(exact.rtp)) << returns.mean() << " vs " << exact.rtp;
}

}  // namespace
}  // namespace games::roulette
