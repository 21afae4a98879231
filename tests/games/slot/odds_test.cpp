// One visit's machine by a Markov chain over its loss streak, against a
// seeded run of the real machine on the same strips.
#include <gtest/gtest.h>

#include "support/odds_tally.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/slot/model.h"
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

}  // namespace
}  // namespace games::slot
