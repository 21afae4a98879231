// The exact return of the pot, against the edge cases of the line count and
// a seeded run of the real game in which every called number is marked.
#include <gtest/gtest.h>

#include "support/odds_tally.h"

#include <numeric>

#include "engine/random.h"
#include "engine/save_store.h"
#include "games/bingo/game.h"
#include "games/bingo/odds.h"
#include "games/bingo/screen.h"

namespace games::bingo {
namespace {

TEST(BingoOdds, TheLineCountIsADistributionWithItsEdges) {
  // Four calls can complete no line; all 75 complete every line.
  EXPECT_NEAR(lineCountDistribution(4)[0], 1, 1e-12);
  EXPECT_NEAR(lineCountDistribution(75)[kLineCount], 1, 1e-12);
  // Five calls complete one line exactly when they are its five numbers.
  EXPECT_NEAR(lineCountDistribution(5)[1], 12 / odds::choose(75, 5), 1e-15);
  const auto lines = lineCountDistribution();
  EXPECT_NEAR(std::accumulate(lines.begin(), lines.end(), 0.0), 1, 1e-9);
  for (double p : lines) EXPECT_GE(p, -1e-12);
}

TEST(BingoOdds, AGameCallsAsManyNumbersAsTheClockAllows) {
  EXPECT_EQ(kCallsInAGame, GameClock::kTicks * 1000 / BingoScreen::kCallMs);
  EXPECT_LE(kCallsInAGame, Game::kMaxCalls);
}

TEST(BingoOdds, ASeededRunOfTheGameAgreesWithTheExactReturn) {
  const odds::BetOdds pot = analyse().bets.at(0);
  engine::MemoryStore store;
  engine::SharedRandom random(20261224);
  int turns = 0;
  store.set("cs", 1e9);
  Game game(store, random, turns);
  testing_support::Tally returns, hits;
  for (int round = 0; round < 20000; ++round) {
    game.newGame();
    ASSERT_EQ(game.add(5), Move::Done);
    ASSERT_EQ(game.start(), Start::Started);
    while (!game.drawStep()) {
    }
    for (int c = 0; c < kCallsInAGame; ++c) {
      if (int cell = game.card().cellOf(*game.call()); cell != 0) game.mark(cell);
    }
    while (!game.tick()) {
      if (game.state() == State::Over) break;
    }
    returns.add(game.lastPayout() / 5);
    hits.add(game.lastPayout() > 0 ? 1 : 0);
  }
  EXPECT_TRUE(returns.covers(pot.rtp)) << returns.mean() << " vs " << pot.rtp;
  EXPECT_TRUE(hits.covers(pot.hitFrequency)) << hits.mean() << " vs " << pot.hitFrequency;
}

}  // namespace
}  // namespace games::bingo
