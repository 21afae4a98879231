// One visit's machine by a Markov chain over its loss streak, against a
// seeded run of the real machine on the same strips.
#include <gtest/gtest.h>

#include "support/odds_tally.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/slot/model.h"
#include "games/slot/model_types.h"
#include "games/slot/odds.h"

namespace games::slot {
namespace {

TEST(SlotOdds, ASeededVisitOfTheRealMachineAgreesWithItsChain) {
  engine::MemoryStore store;
  store.set("cs", 1e12);
  engine::SharedRandom random(3);
  engine::SettableClock clock(1'700'000'000);
  // Past every turn count that awards free spins, which the chain leaves out.
  int turns = 1000;
  SlotModel machine(store, random, clock, turns);
  const odds::BetOdds exact = visitOdds(machine.strips(), 1, 1);
  testing_support::Tally returns, hits;
  for (int batch = 0; batch < 400; ++batch) {
    double paid = 0, won = 0;
    for (int spin = 0; spin < 50; ++spin) {
      clock.advanceMs(1000);  // the machine re-seeds from whole seconds
      ASSERT_EQ(machine.spin(), SpinResult::Started);
      const Evaluation e = machine.evaluate();
      paid += e.win;
      won += e.win > 0;
      machine.payOwed();
    }
    returns.add(paid / 50);
    hits.add(won / 50);
  }
  EXPECT_TRUE(returns.covers(exact.rtp)) << returns.mean() << " vs " << exact.rtp;
  EXPECT_TRUE(hits.covers(exact.hitFrequency)) << hits.mean() << " vs " << exact.hitFrequency;
}

// The one-line figure is the mean over every shuffle, taken over the
// neighbours of each reel's 9 alone: strips that agree there give the same
// visit, and a seeded mean over whole shuffles agrees with the figure.
TEST(SlotOdds, OneLineDependsOnTheStripsOnlyBesideEach9) {
  engine::SharedRandom random(5);
  engine::MemoryStore store;
  engine::SettableClock clock(0);
  int turns = 0;
  testing_support::Tally visits;
  for (int v = 0; v < 200; ++v) {
    const Strips strips = SlotModel(store, random, clock, turns).strips();
    const double rtp = visitOdds(strips, 1, 1).rtp;
    visits.add(rtp);
    if (v >= 20) continue;
    // The same neighbours of 9, the other six symbols turned round.
    Strips moved = strips;
    for (Strip& strip : moved) {
      const int nine = stripIndex(strip, kTopPrize);
      std::vector<std::size_t> others;
      for (int k = 2; k < kSymbols - 1; ++k)
        others.push_back(static_cast<std::size_t>((nine + k) % kSymbols));
      const int first = strip[others.front()];
      for (std::size_t k = 0; k + 1 < others.size(); ++k) strip[others[k]] = strip[others[k + 1]];
      strip[others.back()] = first;
    }
    ASSERT_NE(moved, strips);
    EXPECT_DOUBLE_EQ(visitOdds(moved, 1, 1).rtp, rtp);
    EXPECT_DOUBLE_EQ(visitOdds(moved, 3, 1).rtp, visitOdds(strips, 3, 1).rtp);
  }
  const odds::GameOdds game = analyse();
  ASSERT_EQ(game.bets.front().bet, "Bet 1, 1 line");
  EXPECT_TRUE(visits.covers(game.bets.front().rtp))
      << visits.mean() << " vs " << game.bets.front().rtp;
}

}  // namespace
}  // namespace games::slot
