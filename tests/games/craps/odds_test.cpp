// Every bet by a Markov chain over the table: the pass line's published
// 98.59%, a few bets whose odds are known by hand, and a seeded run of the
// real resolution.
#include <gtest/gtest.h>

#include "support/odds_tally.h"

#include "engine/random.h"
#include "games/craps/odds.h"

namespace games::craps {
namespace {

TEST(CrapsOdds, ThePassLineReturnsThePublished98Point59) {
  const odds::BetOdds pass = betOdds(Bet::Pass, TableState{});
  EXPECT_NEAR(pass.rtp, 2 * 244.0 / 495, 1e-12);
  EXPECT_NEAR(pass.rtp, 0.9859, 5e-5);
}

TEST(CrapsOdds, BetsTheTablePaysItsOwnWay) {
  const auto shares = rollShares();
  double sum = 0;
  for (auto [point, share] : shares) sum += share;
  EXPECT_NEAR(sum, 1, 1e-12);
  struct Case {
    Bet bet;
    double rtp;
  };
  const Case cases[] = {
      {Bet::Field, 34.0 / 36},      // 1 to 1, 2 to 1 on the 2 and the 12
      {Bet::Place6, 2 * 5.0 / 11},  // even money, 5 ways against 6
      {Bet::Lay4, 2 * 6.0 / 9},     // even money on the 7 before the 4
      {Bet::AnySeven, 1},           // 5 to 1 on 6 ways of 36
      {Bet::Horn66, 6.0 / 36},      // 5 to 1 on 1 way of 36
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(betOdds(c.bet, shares).rtp, c.rtp, 1e-12) << betName(c.bet);
  }
  // The come bet is the pass line started on any roll of the point phase.
  EXPECT_NEAR(betOdds(Bet::Come, shares).rtp, 2 * 244.0 / 495, 1e-12);
}

TEST(CrapsOdds, ASeededRunOfTheResolutionAgreesWithTheChain) {
  engine::SharedRandom random(5);
  for (Bet bet : {Bet::Pass, Bet::DontPass, Bet::Lay10}) {
    TableState start;
    if (bet == Bet::Lay10) start.phase = Phase::Point, start.point = 4;
    const odds::BetOdds exact = betOdds(bet, start);
    testing_support::Tally returns;
    for (int round = 0; round < 40000; ++round) {
      TableState s = start;
      s.at(bet) = 1;
      for (bool decided = false; !decided;) {
        const StepResult r = resolveRoll(s, {random.range(1, 6), random.range(1, 6)});
        for (const Settlement& st : r.settlements) {
          if (st.outcome == Outcome::Travelled) continue;
          decided = true;
          returns.add(st.paid + (st.outcome == Outcome::Won && !st.down ? st.amount : 0));
        }
      }
    }
    EXPECT_TRUE(returns.covers(exact.rtp))
        << betName(bet) << " " << returns.mean() << " vs " << exact.rtp;
  }
}

}  // namespace
}  // namespace games::craps
