// The catches of a draw by the hypergeometric law, the helped draw, and the
// long run of one visit against a seeded run of the real game.
#include <gtest/gtest.h>

#include "support/odds_tally.h"

#include <numeric>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/keno/odds.h"
#include "games/keno/paytable.h"
#include "games/keno/rules.h"

namespace games::keno {
namespace {

TEST(KenoOdds, CatchesFollowTheHypergeometricLawAndTheHelp) {
  // Ten of ten: C(20, 10) of the C(80, 10) choices, 1 in 8.9 million.
  EXPECT_NEAR(catchDistribution(10)[10], 184756 / 1646492110120.0, 1e-18);
  // Two spots: both caught with chance (20 x 19) / (80 x 79).
  EXPECT_NEAR(catchDistribution(2)[2], 380.0 / 6320, 1e-15);
  // Five helped candidates on two spots miss the second only when all five
  // pick the first (twice 1/32), and then the board may still draw it.
  const auto helped = catchDistribution(2, 5);
  EXPECT_EQ(helped[0], 0);
  EXPECT_NEAR(helped[1], 2.0 / 32 * 60 / 79, 1e-15);
  for (int spots = kMinSpots; spots <= kMaxSpots; ++spots) {
    for (int balls : {0, 5, 6}) {
      const auto p = catchDistribution(spots, balls);
      EXPECT_NEAR(std::accumulate(p.begin(), p.end(), 0.0), 1, 1e-12) << spots << " " << balls;
    }
    const SpotsOdds o = spotsOdds(spots);
    EXPECT_GT(o.longRun.rtp, o.plain.rtp) << spots;
  }
}

TEST(KenoOdds, ASeededVisitOfTheRealGameAgreesWithTheLongRun) {
  const int spots = 6;
  const SpotsOdds exact = spotsOdds(spots);
  engine::MemoryStore store;
  store.set("cs", 1e9);
  engine::SharedRandom random;
  engine::SettableClock clock(1'700'000'000);
  KenoGame game(store, random, clock);
  for (int n = 1; n <= spots; ++n) ASSERT_EQ(game.toggleSpot(n * 7), Toggle::Marked);
  // Batches of draws, so the streak's short memory does not narrow the interval.
  testing_support::Tally returns;
  for (int batch = 0; batch < 2000; ++batch) {
    double paid = 0;
    for (int d = 0; d < 100; ++d) {
      ASSERT_EQ(game.playfn(), Start::Started);
      while (game.drawStep() != StepResult::Finished) {
      }
      paid += game.settleDraw().paid;
    }
    returns.add(paid / 100);
  }
  EXPECT_TRUE(returns.covers(exact.longRun.rtp)) << returns.mean() << " vs " << exact.longRun.rtp;
}

}  // namespace
}  // namespace games::keno
