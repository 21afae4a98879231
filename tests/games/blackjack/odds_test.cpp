// The best play's return from a fresh deck, checked by hand on the naturals,
// on a dealer's turn counted card by card and on moves this dealer's rule
// makes plain, and against a seeded run of the real table playing the
// analysis's moves. The table has no standard
// dealer rule (it draws to the player's total), so there is no published
// figure for it to meet.
#include "games/blackjack/odds.h"

#include <gtest/gtest.h>

#include <array>

#include "support/card_numbers.h"
#include "support/odds_tally.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"

namespace games::blackjack {
namespace {

TEST(BlackjackOdds, APlayerNaturalPaysThreeToTwoUnlessTheHoleCardMatchesIt) {
  struct Case {
    int first, up, second;
    double ev;
  };
  // Ace up: 15 tens are left among 49 cards; ten up: 3 aces.
  const Case cases[] = {
      {S(1), S(9), S(13), 1.5},
      {S(1), H(1), S(13), 1.5 * (49 - 15) / 49.0},
      {S(13), S(12), S(1), 1.5 * (49 - 3) / 49.0},
  };
  Solver solver;
  for (const Case& c : cases) {
    const Value v =
        solver.opening(cardByNumber(c.first), cardByNumber(c.up), cardByNumber(c.second));
    EXPECT_NEAR(v.ev, c.ev, 1e-12) << c.first << " " << c.up << " " << c.second;
    EXPECT_EQ(v.hit, 1);
  }
}

// The dealer's turn against a standing total, card by card over every order
// of the deck left (no natural possible: the up card is a 6).
struct DealerCount {
  std::array<int, 10> left{};  // by drawing value, ace first
  double bust = 0, tie = 0, beat = 0;
  void draw(Hand& dealer, int player, double chance) {
    const int d = getCardValue(dealer);
    if (!dealerDrawsAgainst(d, player)) {
      (d > 21 ? bust : d == player ? tie : beat) += chance;
      return;
    }
    int total = 0;
    for (int n : left) total += n;
    for (std::size_t v = 0; v < left.size(); ++v) {
      if (left[v] == 0) continue;
      const double p = chance * left[v] / total;
      --left[v];
      dealer.push_back(cardByNumber(static_cast<int>(v) + 1));
      draw(dealer, player, p);
      dealer.pop_back();
      ++left[v];
    }
  }
};

TEST(BlackjackOdds, AStandingTwentyIsPaidByTheDealersBustsCountedCardByCard) {
  DealerCount count;
  count.left.fill(4);
  count.left[9] = 16;
  --count.left[5];     // the up card
  count.left[9] -= 2;  // the player's king and queen
  Hand dealer{cardByNumber(S(6))};
  count.draw(dealer, 20, 1);
  EXPECT_NEAR(count.bust + count.tie + count.beat, 1, 1e-12);
  Solver solver;
  const Value v = solver.opening(cardByNumber(S(13)), cardByNumber(S(6)), cardByNumber(S(12)));
  EXPECT_NEAR(v.ev, count.bust - count.beat, 1e-12);
  EXPECT_NEAR(v.hit, count.bust + count.tie, 1e-12);
}

// A table whose first round is dealt from `top` (player, up, player, hole,
// then the draws), with a balance that covers every double and split.
struct Stacked {
  engine::MemoryStore store;
  engine::SharedRandom random;
  engine::SettableClock clock{1'700'000'000};
  Table table;
  explicit Stacked(std::initializer_list<int> top)
      : table((store.set("cs", engine::Value{1e6}), store), random, clock,
              [order = stackedDeck(top)] { return order; }) {
    table.betHandler(10);
    table.deal();
    if (table.insuranceOffered()) table.answerInsurance(true);
  }
};

TEST(BlackjackOdds, TheBestMovesFollowADealerThatDrawsToThePlayersTotal) {
  Solver solver;
  // A 20 wins only when the dealer busts drawing to it; a 5 never does.
  EXPECT_EQ(solver.best(Stacked({S(13), S(6), S(12), S(5)}).table), Move::Stand);
  EXPECT_EQ(solver.best(Stacked({S(2), S(10), S(3), S(7)}).table), Move::Hit);

  // Split aces, the first one given a king: that 21 can only be beaten by a
  // dealer bust, so hand 2 on soft 16 doubles, since a card that makes 21
  // still pushes at worst.
  Stacked split({S(1), S(10), H(1), S(9), S(13), S(5)});
  ASSERT_TRUE(split.table.splitfn());
  ASSERT_TRUE(split.table.startPlayer2Round());
  EXPECT_EQ(split.table.total(2), 16);
  EXPECT_EQ(solver.best(split.table), Move::Double);
}

// Plays rounds of 10 credits on the real table with the analysis's moves.
struct Played {
  testing_support::Tally net, paid;
};

Played playRounds(int rounds, std::uint64_t seed) {
  engine::MemoryStore store;
  store.set("cs", engine::Value{1e9});
  engine::SharedRandom tableRandom;
  engine::SharedRandom shuffles(seed);
  engine::SettableClock clock{1'700'000'000};
  Table table{store, tableRandom, clock, [&] { return shuffle(shuffles); }};
  Solver solver;
  Played run;
  for (int round = 0; round < rounds; ++round) {
    const double before = table.balance();
    table.betHandler(10);
    table.deal();
    if (table.insuranceOffered()) table.answerInsurance(true);
    while (table.phase() == Phase::PlayerTurn || table.phase() == Phase::SplitPause) {
      if (table.phase() == Phase::SplitPause) {
        table.startPlayer2Round();
        continue;
      }
      const bool single = table.handTurn() == 0;
      bool ok = false;
      switch (solver.best(table)) {
        case Move::Stand:
          ok = single ? table.stand() : table.standfn();
          break;
        case Move::Hit:
          ok = single ? table.hit() : table.hitfn();
          break;
        case Move::Double:
          ok = single ? table.doubleDown() : table.doublefn();
          break;
        case Move::Split:
          ok = table.splitfn();
          break;
      }
      EXPECT_TRUE(ok);
      if (!ok) return run;
    }
    while (table.dealerShouldDraw()) table.dealerDraw();
    EXPECT_TRUE(table.isRoundOver());
    run.net.add((table.balance() - before) / 10);
    run.paid.add(table.payment() > 0);
    table.newGame();
  }
  return run;
}

TEST(BlackjackOdds, ASeededRunOfTheTablePlayingTheseMovesAgreesWithTheRecursion) {
  const Value exact = freshDeckValue();
  const Played run = playRounds(40000, 17);
  EXPECT_TRUE(run.net.covers(exact.ev)) << run.net.mean() << " vs " << exact.ev;
  EXPECT_TRUE(run.paid.covers(exact.hit)) << run.paid.mean() << " vs " << exact.hit;
}

}  // namespace
}  // namespace games::blackjack
