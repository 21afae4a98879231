// The best play's values, checked by hand on the naturals, on a dealer's
// turn counted card by card, on moves this dealer's rule makes plain, on the
// figure without splits that an independent analysis found, on split hands
// against a count of every order of the deck left, and against seeded runs
// of the real table playing the analysis's moves. The table has no standard
// dealer rule (it draws to the player's total), so there is no published
// figure for it to meet.
#include "games/blackjack/odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <vector>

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

TEST(BlackjackOdds, WithoutSplitsTheFreshDeckReturnsTheIndependentFigure) {
  // An independent analysis of these rules, splits left out: 91.5852%.
  EXPECT_NEAR(1 + freshDeckValue(false).ev, 0.915852, 0.5e-6);
}

// A split round counted card by card over every order of the deck left (by
// drawing value), the hole card first; nothing is remembered between
// branches. Values per credit of the opening stake, joint with the hole card
// making no natural.
struct SplitCount {
  std::array<int, 10> left{};
  Card up, second;
  double ins = 0;

  static int index(const Card& c) { return c.isAce() ? 0 : c.value - 1; }
  int total() const {
    int n = 0;
    for (int v : left) n += v;
    return n;
  }
  template <typename Fn>
  double overNext(Hand& hand, const Fn& fn) {
    const double all = total();
    double sum = 0;
    for (std::size_t v = 0; v < left.size(); ++v) {
      if (left[v] == 0) continue;
      const double p = left[v] / all;
      --left[v];
      hand.push_back(cardByNumber(static_cast<int>(v) + 1));
      sum += p * fn();
      hand.pop_back();
      ++left[v];
    }
    return sum;
  }
  // The dealer's part is remembered by everything it depends on: the cards
  // left, the dealer's hard sum and ace, whether the hole card is still to
  // come, both hands and stakes.
  std::map<std::array<int, 17>, double> dealerSeen;
  double settle(int p1, int b1, int p2, int b2, Hand& dealer) {
    std::array<int, 17> key{};
    std::copy(left.begin(), left.end(), key.begin());
    for (const Card& c : dealer) key[10] += c.isAce() ? 1 : c.value, key[11] |= c.isAce();
    key[12] = dealer.size() == 1;
    key[13] = p1, key[14] = b1, key[15] = p2, key[16] = b2;
    if (auto it = dealerSeen.find(key); it != dealerSeen.end()) return it->second;
    const double v = dealerPlays(p1, b1, p2, b2, dealer);
    dealerSeen.emplace(std::move(key), v);
    return v;
  }
  double dealerPlays(int p1, int b1, int p2, int b2, Hand& dealer) {
    if (dealer.size() == 1) {
      return overNext(
          dealer, [&] { return isNatural(up, dealer[1]) ? 0.0 : settle(p1, b1, p2, b2, dealer); });
    }
    const int d = getCardValue(dealer);
    switch (splitDealerRule(d, std::min(p1, 22), std::min(p2, 22))) {
      case SplitVerdict::Draw:
        return overNext(dealer, [&] { return settle(p1, b1, p2, b2, dealer); });
      case SplitVerdict::Push:
        return 0;
      case SplitVerdict::DealerWins:
        return -(b1 + b2);
      case SplitVerdict::Hand1Wins:
        return b1 + ins - b2;
      case SplitVerdict::Hand2Wins:
        return b2 - b1;
      case SplitVerdict::BothWin:
        return b1 + ins + b2;
    }
    return 0;
  }
  double stand(int p1, int b1, int p2, int b2) {
    Hand dealer{up};
    return settle(p1, b1, p2, b2, dealer);
  }
  // Hand 2's moves: stand, hit, double (on its first decision).
  std::vector<double> hand2(int p1, int b1, Hand& h2, bool first) {
    std::vector<double> moves{stand(p1, b1, getCardValue(h2), 1), overNext(h2, [&] {
                                const int t = getCardValue(h2);
                                return t >= 21 ? stand(p1, b1, t, 1)
                                               : best(hand2(p1, b1, h2, false));
                              })};
    if (first) moves.push_back(overNext(h2, [&] { return stand(p1, b1, getCardValue(h2), 2); }));
    return moves;
  }
  // Hand 2's best, remembered as the dealer's part is.
  std::map<std::array<int, 15>, double> hand2Seen;
  double bestHand2(int p1, int b1, Hand& h2, bool first) {
    std::array<int, 15> key{};
    std::copy(left.begin(), left.end(), key.begin());
    for (const Card& c : h2) key[10] += c.isAce() ? 1 : c.value, key[11] |= c.isAce();
    key[12] = first, key[13] = p1, key[14] = b1;
    if (auto it = hand2Seen.find(key); it != hand2Seen.end()) return it->second;
    const double v = best(hand2(p1, b1, h2, first));
    hand2Seen.emplace(key, v);
    return v;
  }
  double startHand2(int p1, int b1) {
    Hand h2{second};
    return overNext(h2, [&] { return bestHand2(p1, b1, h2, true); });
  }
  static double best(const std::vector<double>& moves) {
    return *std::max_element(moves.begin(), moves.end());
  }
  double noNatural() const {
    double natural = 0;
    for (std::size_t v = 0; v < left.size(); ++v) {
      if (isNatural(up, cardByNumber(static_cast<int>(v) + 1))) natural += left[v];
    }
    return 1 - natural / total();
  }
};

// What the table shows the solver: the up card and the player's cards; the
// hole card is unseen.
SplitCount countFor(const Table& table) {
  SplitCount c;
  c.left.fill(4);
  c.left[9] = 16;
  c.up = table.dealerCards().at(0);
  c.second = table.playerCards().at(1);
  c.ins = table.ins() / table.currentBet();
  --c.left[static_cast<std::size_t>(SplitCount::index(c.up))];
  for (int h = 1; h <= 2; ++h) {
    for (const Card& card : table.hand(h))
      --c.left[static_cast<std::size_t>(SplitCount::index(card))];
  }
  return c;
}

void expectMoves(Solver& solver, const Table& table, const std::vector<double>& counted,
                 double noNatural) {
  const Move order[] = {Move::Stand, Move::Hit, Move::Double};
  const std::vector<Option> options = solver.options(table);
  ASSERT_EQ(options.size(), counted.size());
  for (std::size_t i = 0; i < counted.size(); ++i) {
    const auto it = std::find_if(options.begin(), options.end(),
                                 [&](const Option& o) { return o.move == order[i]; });
    ASSERT_NE(it, options.end());
    EXPECT_NEAR(it->value.ev, counted[i] / noNatural, 1e-12) << static_cast<int>(order[i]);
  }
  // Best first.
  for (std::size_t i = 1; i < options.size(); ++i) {
    EXPECT_GE(options[i - 1].value.ev, options[i].value.ev);
  }
}

TEST(BlackjackOdds, EachSplitHandsCardsAreGoneForTheOtherHandAndTheDealer) {
  Solver solver;
  {
    // Eights against a 6: hand 1 stands on 18, hand 2 holds 11 and may
    // double. The dealer's 10 lies face down, unseen.
    Stacked t({S(8), S(6), H(8), S(10), C(10), H(3)});
    ASSERT_TRUE(t.table.splitfn());
    ASSERT_TRUE(t.table.standfn());
    ASSERT_EQ(t.table.handTurn(), 2);
    SplitCount c = countFor(t.table);
    Hand h2 = t.table.playercards2();
    expectMoves(solver, t.table, c.hand2(18, 1, h2, true), c.noNatural());
  }
}

// The coach works a decision in small steps, with memos bounded in size:
// its answer is the analysis's, to the last bit, at every kind of decision.
TEST(BlackjackOdds, TheCoachsStepsGiveTheAnalysisAnswer) {
  Stacked t({S(8), S(6), H(8), S(10), C(10), H(3)});
  std::vector<Decision> asked;
  asked.push_back(*decisionAt(t.table));  // the pair, which may split
  ASSERT_TRUE(t.table.splitfn());
  asked.push_back(*decisionAt(t.table));  // hand 1 on 18
  ASSERT_TRUE(t.table.standfn());
  asked.push_back(*decisionAt(t.table));  // hand 2 on 11
  for (const Decision& d : asked) {
    Solver stepped;
    stepped.prepare(d);
    while (!stepped.step()) {
    }
    const std::vector<Option> got = stepped.result();
    const std::vector<Option> want = Solver().options(d);
    ASSERT_EQ(got.size(), want.size()) << d.handTurn;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got[i].move, want[i].move) << d.handTurn;
      EXPECT_EQ(got[i].value.ev, want[i].value.ev) << d.handTurn;
      EXPECT_EQ(got[i].value.hit, want[i].value.hit) << d.handTurn;
    }
  }
}

// An insurance that is no number differs from every one the memos were found
// with, so each start of a decision forgets them all: a split hand's
// decision must still hold on to the round it works in.
TEST(BlackjackOdds, ASplitHandsDecisionOutlivesItsMemosBeingForgotten) {
  Stacked t({S(8), S(6), H(8), S(10), C(10), H(3)});
  ASSERT_TRUE(t.table.splitfn());
  Decision d = *decisionAt(t.table);
  d.ins = std::numeric_limits<double>::quiet_NaN();
  Solver solver;
  EXPECT_EQ(solver.options(d).size(), 3U);
  solver.prepare(d);
  while (!solver.step()) {
  }
  EXPECT_EQ(solver.result().size(), 3U);
}

// Plays rounds of 10 credits on the real table with the analysis's moves,
// the decks from `deal`.
struct Played {
  testing_support::Tally net, paid;
};

Played playRounds(int rounds, const DeckSource& deal, Solver& solver) {
  engine::MemoryStore store;
  store.set("cs", engine::Value{1e9});
  engine::SharedRandom tableRandom;
  engine::SettableClock clock{1'700'000'000};
  Table table{store, tableRandom, clock, deal};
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

TEST(BlackjackOdds, SeededRunsOfTheTablePlayingTheseMovesAgreeWithTheRecursion) {
  {
    // Fresh decks, never splitting a pair.
    Solver solver;
    solver.splitPairs(false);
    engine::SharedRandom shuffles(17);
    const Played run = playRounds(
        30000, [&] { return shuffle(shuffles); }, solver);
    const Value exact = freshDeckValue(false);
    EXPECT_TRUE(run.net.covers(exact.ev)) << run.net.mean() << " vs " << exact.ev;
    EXPECT_TRUE(run.paid.covers(exact.hit)) << run.paid.mean() << " vs " << exact.hit;
  }
  {
    // Eights against a 9, split, the rest of the deck shuffled.
    Solver solver;
    engine::SharedRandom shuffles(23);
    const std::vector<int> top{S(8), S(9), H(8)};
    const Played run = playRounds(
        4000,
        [&] {
          std::vector<int> order = top;
          for (int n : shuffle(shuffles)) {
            if (std::find(top.begin(), top.end(), n) == top.end()) order.push_back(n);
          }
          return order;
        },
        solver);
    const Value exact = solver.opening(cardByNumber(S(8)), cardByNumber(S(9)), cardByNumber(H(8)));
    EXPECT_TRUE(run.net.covers(exact.ev)) << run.net.mean() << " vs " << exact.ev;
    EXPECT_TRUE(run.paid.covers(exact.hit)) << run.paid.mean() << " vs " << exact.hit;
  }
}

}  // namespace
}  // namespace games::blackjack
