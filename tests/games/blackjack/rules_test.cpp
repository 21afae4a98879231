/*
 * Checks the blackjack rules in two layers: first the dealer's stopping rule and verdicts as plain
 * functions of totals, then whole rounds on a table fed a stacked deck. A typical round stakes
 * chips and deals through the fixture, runs a string of one-letter player actions, lets the dealer
 * draw to the end, and then reads the result, the payment and the balance. The recording store
 * keeps each accepted write in order, so a test can compare the table's working balance with what
 * was saved and can make saving fail mid-round. A deck has to be queued before each deal, because
 * the deal takes the front one.
 */
#include "games/blackjack/rules.h"

#include <gtest/gtest.h>

#include "support/card_numbers.h"

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace games::blackjack {
namespace {

// Records every write with its save-now flag; can be told to fail.
class RecordingStore final : public engine::SaveStore {
 public:
  struct Write {
    std::string key;
    engine::Value value;
    bool saveNow;
  };
  // The opening balance goes straight into the map, not through set, so the list of writes holds
  // just what the table itself wrote.
  explicit RecordingStore(double cs) { values_["cs"] = cs; }
  std::optional<engine::Value> get(const std::string& key) const override {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, const engine::Value& value, bool saveNow) override {
    // Throwing before anything is recorded leaves both the list of writes and the stored values as
    // they were, so a refused write adds nothing to the write counts the tests compare.
    if (failing) throw std::runtime_error("disk full");
    writes.push_back({key, value, saveNow});
    values_[key] = value;
  }
  std::vector<std::pair<std::string, engine::Value>> all() const override {
    return {values_.begin(), values_.end()};
  }
  // The stored figure, which can lag behind the table's working balance: after a refused payment
  // the store may say 90 while the table says 110.
  double cs() const { return engine::getNumber(*this, "cs"); }
  // The balances written to cs, in order; every one must be saved at once.
  std::vector<double> csWrites() const {
    std::vector<double> out;
    for (const Write& w : writes) {
      // EXPECT checks are used because a fatal ASSERT returns without a value, which does not
      // compile in a function that returns a vector.
      EXPECT_EQ(w.key, "cs");
      EXPECT_TRUE(w.saveNow);
      out.push_back(std::get<double>(w.value));
    }
    return out;
  }

  std::vector<Write> writes;
  // Switched on and off in the middle of a round, so one write can succeed and the next be refused
  // on the same table.
  bool failing = false;

 private:
  std::map<std::string, engine::Value> values_;
};

// A table together with the store, generator, clock and decks it refers to. Members are built from
// top to bottom and destroyed in reverse, so the table must stay last: it reads its balance from
// the store when built, and may still write an unsaved payment when it is destroyed.
struct Game {
  explicit Game(double balance) : store(balance) {}
  // Stakes the chips and deals a deck that starts with `top`.
  void start(const std::vector<double>& chips, std::initializer_list<int> top) {
    // Each chip is a bet of its own and so a balance write of its own. A failed ASSERT here leaves
    // start but not the test that called it.
    for (double c : chips) ASSERT_TRUE(table.betHandler(c)) << c;
    // Queued before the deal, since the deck source takes the front of the queue and calling front
    // on an empty deque is undefined.
    decks.push_back(stackedDeck(top));
    ASSERT_TRUE(table.deal());
  }
  // Runs zero times when the dealer needs no card, as with 18 against 18: the player's last move
  // has then already settled the round.
  void finishDealer() {
    while (table.dealerShouldDraw()) table.dealerDraw();
  }

  RecordingStore store;
  engine::ScriptedRandom random;
  engine::SettableClock clock{1'700'000'000};
  // One full order per deal, used first in, first out.
  std::deque<std::vector<int>> decks;
  Table table{store, random, clock, [this] {
                std::vector<int> d = decks.front();
                decks.pop_front();
                return d;
              }};
};

// Plays a string of actions; each must be accepted.
void play(Game& g, const std::string& actions) {
  // Lowercase h, s and d act on a single hand, uppercase H, S and D on the split hand whose turn
  // it is. An empty string is allowed and goes straight to the dealer, which suits rounds that a
  // natural settles at the deal.
  for (char a : actions) {
    bool ok = false;
    switch (a) {
      case 'h':
        ok = g.table.hit();
        break;
      case 's':
        ok = g.table.stand();
        break;
      case 'd':
        ok = g.table.doubleDown();
        break;
      case 'p':
        ok = g.table.splitfn();
        break;
      case 'H':
        ok = g.table.hitfn();
        break;
      case 'S':
        ok = g.table.standfn();
        break;
      case 'D':
        ok = g.table.doublefn();
        break;
      case '2':
        ok = g.table.startPlayer2Round();
        break;
      case 'y':
        ok = g.table.answerInsurance(true);
        break;
      case 'n':
        ok = g.table.answerInsurance(false);
        break;
      default:
        FAIL() << "unknown action " << a;
    }
    // A refused action stops the rest of the string and skips the dealer's draws, but the calling
    // test goes on to its own checks.
    ASSERT_TRUE(ok) << "action " << a << " of " << actions;
  }
  g.finishDealer();
}

// The dealer has no fixed total to stand on; it compares itself with the player. At 17 it draws
// against 18, at 19 it stops and wins, and at 12 against a bust 25 it stays where it is and wins.
TEST(BlackjackDealer, SingleHandDrawsOnlyWhileBelowThePlayer) {
  struct Row {
    int d, p;
    bool draws;
    SingleOutcome outcome;  // when the dealer stops there
  };
  const Row rows[] = {
      {17, 18, true, SingleOutcome::PlayerWins},  {18, 18, false, SingleOutcome::Push},
      {19, 18, false, SingleOutcome::DealerWins}, {12, 25, false, SingleOutcome::DealerWins},
      {20, 21, true, SingleOutcome::PlayerWins},  {21, 21, false, SingleOutcome::Push},
      {24, 18, false, SingleOutcome::PlayerWins}, {22, 21, false, SingleOutcome::PlayerWins},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(dealerDrawsAgainst(r.d, r.p), r.draws) << r.d << " vs " << r.p;
    // The comparison is checked on drawing rows as well: 17 against 18 reads as a player win,
    // because the function just compares the totals it is given and leaves the question of drawing
    // to dealerDrawsAgainst.
    EXPECT_EQ(comparefn(r.d, r.p), r.outcome) << r.d << " vs " << r.p;
  }
}

// One dealer hand answers both split hands with a single verdict. It keeps drawing while it trails
// or ties a live hand, unless it ties both at once, so a round cannot end with one hand pushed and
// the other lost.
TEST(BlackjackDealer, SplitRoundHasNoMixedResult) {
  struct Row {
    int d, p1, p2;
    SplitVerdict verdict;
  };
  using V = SplitVerdict;
  // At 19 against 20 and 18 the dealer already beats one hand but draws for the other. At 21
  // against 21 and 18 it draws even from 21, because a tie with just one hand does not end the
  // round. A bust hand drops out of the comparison: 17 against 23 and 17 draws, while 18 against
  // the same pair wins.
  const Row rows[] = {
      {19, 19, 19, V::Push},       {19, 20, 18, V::Draw},      {21, 20, 18, V::DealerWins},
      {16, 25, 23, V::DealerWins}, {17, 23, 17, V::Draw},      {18, 23, 17, V::DealerWins},
      {18, 17, 24, V::DealerWins}, {17, 17, 24, V::Draw},      {21, 21, 18, V::Draw},
      {20, 19, 20, V::Draw},       {20, 21, 22, V::Draw},      {23, 19, 20, V::BothWin},
      {23, 19, 23, V::Hand1Wins},  {25, 22, 18, V::Hand2Wins}, {22, 22, 22, V::DealerWins},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(splitDealerRule(r.d, r.p1, r.p2), r.verdict) << r.d << " vs " << r.p1 << "/" << r.p2;
  }
}

// The win picture says the dealer bust: wherever the dealer stops, a single
// hand or a split hand wins only over a dealer past 21 (a natural has its own
// picture).
TEST(BlackjackDealer, AHandWinsOnlyWhenTheDealerBusts) {
  for (int d = 2; d <= 26; ++d) {
    for (int p1 = 4; p1 <= 26; ++p1) {
      // The drawing test has to come first: comparefn calls 17 against 18 a player win, and
      // without this guard such totals would fail the check although the dealer does not stop
      // there.
      if (!dealerDrawsAgainst(d, p1) && comparefn(d, p1) == SingleOutcome::PlayerWins) {
        EXPECT_GT(d, 21) << "single hand " << p1 << " against " << d;
      }
      for (int p2 = 4; p2 <= 26; ++p2) {
        const SplitVerdict v = splitDealerRule(d, p1, p2);
        // No separate drawing guard is needed here, since the split rule returns Draw as a verdict
        // of its own.
        if (v == SplitVerdict::BothWin || v == SplitVerdict::Hand1Wins ||
            v == SplitVerdict::Hand2Wins) {
          EXPECT_GT(d, 21) << "split hands " << p1 << "/" << p2 << " against " << d;
        }
      }
    }
  }
}

// With 40 credits, a chip of 50 and chips of zero or less are refused and leave no trace: no
// stake, no change of balance and no write.
TEST(BlackjackTable, ChipsAreTakenOnlyWhenCovered) {
  Game g(40);
  EXPECT_FALSE(g.table.betHandler(50));
  EXPECT_FALSE(g.table.betHandler(0));
  EXPECT_FALSE(g.table.betHandler(-10));
  EXPECT_FALSE(g.table.deal()) << "no stake yet";
  EXPECT_EQ(g.table.balance(), 40);
  EXPECT_EQ(g.table.currentBet(), 0);
  EXPECT_TRUE(g.store.writes.empty());

  EXPECT_TRUE(g.table.betHandler(25));
  EXPECT_TRUE(g.table.betHandler(10));
  EXPECT_FALSE(g.table.canAffordChip());  // 5 left
  EXPECT_FALSE(g.table.betHandler(10));
  EXPECT_EQ(g.table.currentBet(), 35);
  // Two accepted chips give two writes, 40 - 25 = 15 and then 15 - 10 = 5.
  EXPECT_EQ(g.store.csWrites(), (std::vector<double>{15, 5}));
}

// Cards go to the player, the dealer, the player and the dealer's hidden card, so the player holds
// 9 and 3 and the dealer 10 and 2. The deck index is the position of the next card: 4 after the
// deal, and the first hit takes the 5 lying there.
TEST(BlackjackTable, DealTakesTheHoleCardAsCardFour) {
  Game g(100);
  g.start({10}, {S(9), H(10), S(3), H(2), C(5), C(6)});
  EXPECT_EQ(g.table.playerCards()[0].number, S(9));
  EXPECT_EQ(g.table.playerCards()[1].number, S(3));
  EXPECT_EQ(g.table.dealerCards()[0].number, H(10));
  EXPECT_EQ(g.table.dealerCards()[1].number, H(2));
  EXPECT_FALSE(g.table.holeCardShown());
  EXPECT_EQ(g.table.deckIndex(), 4);
  EXPECT_EQ(g.table.phase(), Phase::PlayerTurn);
  EXPECT_EQ(g.table.total(0), 12);
  EXPECT_FALSE(g.table.betHandler(10)) << "no chips after the deal";
  ASSERT_TRUE(g.table.hit());
  EXPECT_EQ(g.table.playerCards()[2].number, C(5));
  EXPECT_EQ(g.table.deckIndex(), 5);
}

TEST(BlackjackTable, NaturalsSettleInTheirOrder) {
  struct Row {
    const char* name;
    std::initializer_list<int> top;
    Phase phase;
    Result result;
    double payment;
    int delayMs;
  };
  // The payment includes the returned stake: a push gives back 25, and a natural gives 25 + 1.5 *
  // 25 = 62.5. A dealer natural with an ace up settles at once, so the insurance question appears
  // only when the hidden card has made no natural.
  const Row rows[] = {
      {"both naturals push", {S(1), H(1), S(13), H(13)}, Phase::Settled, Result::Push, 25, 1500},
      {"dealer ace and queen",
       {S(10), H(1), S(9), H(12)},
       Phase::Settled,
       Result::DealerNatural,
       0,
       2000},
      {"dealer ten and ace",
       {S(10), H(13), S(9), H(1)},
       Phase::Settled,
       Result::DealerNatural,
       0,
       2000},
      {"player natural 3:2",
       {S(1), H(9), S(13), H(8)},
       Phase::Settled,
       Result::PlayerNatural,
       62.5,
       2000},
      {"ace up, no natural", {S(10), H(1), S(9), H(5)}, Phase::Insurance, Result::None, 0, 0},
      {"ten up, no natural", {S(10), H(10), S(9), H(5)}, Phase::PlayerTurn, Result::None, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Game g(100);
    g.start({25}, r.top);
    EXPECT_EQ(g.table.phase(), r.phase);
    EXPECT_EQ(g.table.result(), r.result);
    EXPECT_EQ(g.table.payment(), r.payment);
    // The stake has already left the balance at betting time, 100 - 25 = 75, so settling just adds
    // the payment.
    EXPECT_EQ(g.table.balance(), 75 + r.payment);
    EXPECT_EQ(g.store.cs(), 75 + r.payment);
    EXPECT_EQ(g.table.nextRoundDelayMs(), r.delayMs);
    EXPECT_EQ(g.table.holeCardShown(), r.phase == Phase::Settled);
    EXPECT_EQ(g.table.insuranceOffered(), r.phase == Phase::Insurance);
    // The opening buttons show but do nothing while the round is locked.
    EXPECT_TRUE(g.table.offers().hit && g.table.offers().stand);
    if (r.phase != Phase::PlayerTurn) {
      EXPECT_TRUE(g.table.roundLocked());
      EXPECT_FALSE(g.table.hit());
      EXPECT_FALSE(g.table.stand());
      EXPECT_FALSE(g.table.doubleDown());
      // Still two cards, which shows that the refused hit and double dealt nothing.
      EXPECT_EQ(g.table.playerCards().size(), 2u);
    }
  }
}

// Half of 25 is rounded down to 12. In the first row the dealer's ace and 5 make 16, a king leaves
// 16 with the ace now counting one, and a queen makes 26. The player gets 50 for the win plus the
// 12; a push or a loss adds nothing for the insurance.
TEST(BlackjackTable, InsuranceIsHalfTheStakeAndPaysOnlyOnAWin) {
  struct Row {
    const char* name;
    bool accept;
    int hole, draw1, draw2;
    Result result;
    double payment;
  };
  // Player 18 against an ace up; the player stands.
  const Row rows[] = {
      {"dealer busts", true, H(5), H(13), H(12), Result::PlayerWins, 50 + 12},
      {"push on soft 18", true, H(7), H(2), H(3), Result::Push, 25},
      {"dealer wins on 19", true, H(5), H(3), H(2), Result::DealerWins, 0},
      {"declined, dealer busts", false, H(5), H(13), H(12), Result::PlayerWins, 50},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Game g(100);
    g.start({25}, {S(10), H(1), S(8), r.hole, r.draw1, r.draw2});
    ASSERT_EQ(g.table.phase(), Phase::Insurance);
    EXPECT_FALSE(g.table.actionsEnabled());
    ASSERT_TRUE(g.table.answerInsurance(r.accept));
    EXPECT_FALSE(g.table.answerInsurance(r.accept)) << "answered once";
    EXPECT_EQ(g.table.ins(), r.accept ? 12 : 0);
    EXPECT_EQ(g.table.balance(), 75) << "insurance costs nothing";
    play(g, "s");
    EXPECT_EQ(g.table.result(), r.result);
    EXPECT_EQ(g.table.payment(), r.payment);
    EXPECT_EQ(g.table.balance(), 75 + r.payment);
  }
}

// The balance left after betting must be strictly above the stake. Starting from 40 with 20 staked
// leaves 20, which is not enough; starting from 41 leaves 21, which is. Splitting also needs equal
// ranks, not equal values: a ten and a jack both count ten but may not be split.
TEST(BlackjackTable, DoubleAndSplitNeedMoreThanTheStake) {
  struct Row {
    const char* name;
    double start;
    std::vector<double> chips;
    int first, second;
    bool canDouble, canSplit;
  };
  const Row rows[] = {
      {"balance equals stake", 40, {10, 10}, S(8), H(8), false, false},
      {"balance one above stake", 41, {10, 10}, S(8), H(8), true, true},
      {"ten and jack", 1000, {10}, S(10), H(11), true, false},
      {"two tens", 1000, {10}, S(10), H(10), true, true},
      {"two eights", 1000, {10}, S(8), H(8), true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Game g(r.start);
    // The dealer's 10 and 7 rule out both a natural and an insurance question, so the offers are
    // read in the player's turn.
    g.start(r.chips, {r.first, C(10), r.second, C(7)});
    EXPECT_EQ(g.table.offers().doubleDown, r.canDouble);
    EXPECT_EQ(g.table.offers().split, r.canSplit);
    const double before = g.table.balance();
    if (!r.canSplit) {
      EXPECT_FALSE(g.table.splitfn());
    }
    if (!r.canDouble) {
      EXPECT_FALSE(g.table.doubleDown());
    }
    EXPECT_EQ(g.table.balance(), before);
  }
}

// Reaching 21 by a hit ends the player's turn without a stand. The stand that follows must be
// refused, or the dealer's turn would begin a second time.
TEST(BlackjackTable, HitWithdrawsDoubleAndSplitAndTwentyOneStartsTheDealerOnce) {
  Game g(100);
  g.start({10}, {S(5), H(10), H(5), C(7), S(11), D(1), D(2), D(3)});
  ASSERT_TRUE(g.table.hit());  // 5 + 5 + J = 20
  EXPECT_FALSE(g.table.offers().doubleDown);
  EXPECT_FALSE(g.table.offers().split);
  EXPECT_FALSE(g.table.doubleDown());
  EXPECT_FALSE(g.table.splitfn());
  ASSERT_TRUE(g.table.hit());  // an ace makes 21
  EXPECT_TRUE(g.table.dealerbool());
  EXPECT_TRUE(g.table.holeCardShown());
  EXPECT_EQ(g.table.offers().hit, false);
  EXPECT_FALSE(g.table.stand()) << "the dealer's turn has begun";
  // Dealer 17 draws 2, then 3 for 22.
  ASSERT_TRUE(g.table.dealerShouldDraw());
  ASSERT_TRUE(g.table.dealerDraw());
  EXPECT_EQ(g.table.dealerTotal(), 19);
  ASSERT_TRUE(g.table.dealerDraw());
  EXPECT_FALSE(g.table.dealerShouldDraw());
  // The card that took the dealer to 22 also settled the round, so a further draw is refused and
  // the dealer keeps four cards.
  EXPECT_FALSE(g.table.dealerDraw());
  EXPECT_EQ(g.table.result(), Result::PlayerWins);
  EXPECT_EQ(g.table.dealerCards().size(), 4u);
}

// Every row of the settlement table, played from the deal.
TEST(BlackjackTable, SettlementAmounts) {
  struct Row {
    const char* name;
    double chip;
    std::initializer_list<int> top;
    // Read by play, with the deck order fitted to them. After a split the next card goes to hand
    // 1, and hand 2 gets its second card once hand 1 is finished. In "pHS" with 8 and 8, hand 1
    // takes 5 and a king for 23, hand 2 takes an ace for 19, and the dealer's 16 takes the last
    // king for 26.
    const char* actions;
    Result result;
    double payment;
    std::vector<HandResult> hands;  // hand 0, or hands 1 and 2
    std::size_t dealerCards;
    // In these rows a single hand's push or ordinary win waits 1500, while losses, naturals and
    // every split round wait 2000.
    int delayMs;
  };
  using R = Result;
  const auto W = HandResult::Won, L = HandResult::Lost, P = HandResult::Push;
  // In the row where hand 1 wins alone with insurance, hand 1 stands on 8 and an ace, 19, and hand
  // 2 busts with 8, 5 and a king. The dealer's ace and 6 take a king, still 17, then a queen for
  // 27. Hand 1 is paid 2 * 25 and the insurance adds 12, half of one hand's stake rather than of
  // both.
  const Row rows[] = {
      {"single push on 18", 10, {S(10), H(10), S(8), H(8)}, "s", R::Push, 10, {P}, 2, 1500},
      {"dealer 17 draws to a push",
       10,
       {S(10), H(10), S(8), H(7), C(1)},
       "s",
       R::Push,
       10,
       {P},
       3,
       1500},
      {"dealer soft 18 stops", 10, {S(10), H(1), S(8), H(7)}, "ns", R::Push, 10, {P}, 2, 1500},
      {"single win, dealer busts",
       10,
       {S(10), H(10), S(8), H(6), H(13)},
       "s",
       R::PlayerWins,
       20,
       {W},
       3,
       1500},
      {"player natural", 25, {S(1), H(9), S(13), H(8)}, "", R::PlayerNatural, 62.5, {W}, 2, 2000},
      {"dealer beats 18", 10, {S(10), H(10), S(8), H(9)}, "s", R::DealerWins, 0, {L}, 2, 2000},
      {"dealer natural", 10, {S(10), H(1), S(9), H(13)}, "", R::DealerNatural, 0, {L}, 2, 2000},
      {"player bust, dealer stays",
       10,
       {S(10), H(10), S(6), H(6), S(13)},
       "h",
       R::DealerWins,
       0,
       {L},
       2,
       2000},
      {"double that wins",
       10,
       {S(5), H(10), S(6), H(9), C(13), C(5)},
       "d",
       R::PlayerWins,
       40,
       {W},
       3,
       1500},
      {"double that loses",
       10,
       {S(5), H(10), S(6), H(9), C(7)},
       "d",
       R::DealerWins,
       0,
       {L},
       2,
       2000},
      {"split push 19/19/19",
       10,
       {S(8), H(10), H(8), H(9), C(1), D(1)},
       "pSS",
       R::Push,
       20,
       {P, P},
       2,
       2000},
      {"split, hand 1 alone with insurance",
       25,
       {S(8), H(1), H(8), H(6), C(1), C(5), C(13), D(13), D(12)},
       "ypSH",
       R::PlayerWins,
       2 * 25 + 12,
       {W, L},
       4,
       2000},
      {"split, hand 2 alone",
       10,
       {S(8), H(10), H(8), H(6), C(5), C(13), C(1), D(13)},
       "pHS",
       R::PlayerWins,
       20,
       {L, W},
       3,
       2000},
      {"split, both with insurance",
       10,
       {S(8), H(1), H(8), H(6), C(1), D(1), D(13), D(12)},
       "ypSS",
       R::PlayerWins,
       20 + 20 + 5,
       {W, W},
       4,
       2000},
      {"split 20 and 18, dealer 19 draws to 21",
       10,
       {S(10), H(10), C(10), H(9), D(10), S(8), S(2)},
       "pSS",
       R::DealerWins,
       0,
       {L, L},
       3,
       2000},
      {"split, both bust, dealer does not draw",
       10,
       {S(10), H(10), C(10), H(6), D(5), D(13), S(6), S(13)},
       "pHH",
       R::DealerWins,
       0,
       {L, L},
       2,
       2000},
      {"split, bust and 17 against 17 draws",
       10,
       {S(10), H(10), C(10), H(7), D(5), D(13), S(7), S(4)},
       "pHS",
       R::DealerWins,
       0,
       {L, L},
       3,
       2000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Game g(100);
    g.start({r.chip}, r.top);
    play(g, r.actions);
    ASSERT_EQ(g.table.phase(), Phase::Settled);
    EXPECT_TRUE(g.table.roundLocked());
    EXPECT_EQ(g.table.result(), r.result);
    EXPECT_EQ(g.table.payment(), r.payment);
    const std::vector<double> writes = g.store.csWrites();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(g.store.cs(), g.table.balance());
    if (r.payment > 0) {
      EXPECT_EQ(writes.back(), g.table.balance()) << "the payment is written";
      // The whole payment arrives in one write, so the write before it plus the payment gives the
      // final balance. That earlier write exists because the stake was written first.
      EXPECT_EQ(writes[writes.size() - 2] + r.payment, g.table.balance());
    } else {
      EXPECT_EQ(writes.back(), g.table.balance()) << "a loss writes nothing further";
    }
    if (r.hands.size() == 1) {
      EXPECT_EQ(g.table.handResult(0), r.hands[0]);
      // A lost single hand clears the current bet as part of settling, before any new game is
      // started.
      if (r.hands[0] == HandResult::Lost) {
        EXPECT_EQ(g.table.currentBet(), 0);
      }
    } else {
      EXPECT_EQ(g.table.handResult(1), r.hands[0]);
      EXPECT_EQ(g.table.handResult(2), r.hands[1]);
    }
    EXPECT_EQ(g.table.dealerCards().size(), r.dealerCards);
    EXPECT_EQ(g.table.nextRoundDelayMs(), r.delayMs);
  }
}

TEST(BlackjackTable, BalanceWritesOfADoubleAndASplit) {
  {
    SCOPED_TRACE("double that loses ends 20 below");
    Game g(100);
    g.start({10}, {S(5), H(10), S(6), H(9), C(7)});
    play(g, "d");
    EXPECT_EQ(g.table.balance(), 80);
    // The stake takes 10 and the double takes another 10; the loss itself adds no third write.
    EXPECT_EQ(g.store.csWrites(), (std::vector<double>{90, 80}));
  }
  {
    SCOPED_TRACE("player natural keeps the half credit");
    Game g(100);
    g.start({25}, {S(1), H(9), S(13), H(8)});
    EXPECT_EQ(g.store.csWrites(), (std::vector<double>{75, 137.5}));
    EXPECT_EQ(formatAmount(g.table.balance()), "137.5");
  }
  {
    SCOPED_TRACE("split, double on hand 1, both win");
    Game g(100);
    // Hand 1: 8 + 3 doubled with a king = 21; hand 2: 8 + 10 = 18 stands.
    // Dealer 10 + 6 draws 7 (23).
    g.start({10}, {S(8), H(10), H(8), H(6), C(3), C(13), D(10), S(7)});
    ASSERT_TRUE(g.table.splitfn());
    EXPECT_EQ(g.table.playerBet1(), 10);
    EXPECT_EQ(g.table.playerBet2(), 10);
    // The current bet stays at the opening stake, while the two hands carry their own bets, which
    // a double can then change separately.
    EXPECT_EQ(g.table.currentBet(), 10);
    ASSERT_TRUE(g.table.offers().doubleDown);
    ASSERT_TRUE(g.table.doublefn());
    EXPECT_EQ(g.table.playerBet1(), 20);
    EXPECT_EQ(g.table.total(1), 21);
    // The 21 of the double ends hand 1 once: hand 2 has exactly two cards.
    EXPECT_EQ(g.table.handTurn(), 2);
    EXPECT_EQ(g.table.playercards2().size(), 2u);
    play(g, "S");
    EXPECT_EQ(g.table.result(), Result::PlayerWins);
    EXPECT_EQ(g.table.handResult(1), HandResult::Won);
    EXPECT_EQ(g.table.handResult(2), HandResult::Won);
    EXPECT_EQ(g.table.handPayment(1), 40);
    EXPECT_EQ(g.table.handPayment(2), 20);
    // Stake, split and double take 10 each, down to 70. Both wins are then paid together, 40 for
    // the doubled hand and 20 for the other, which makes 130 in a single write.
    EXPECT_EQ(g.store.csWrites(), (std::vector<double>{90, 80, 70, 130}));
  }
}

// The turn number is 1 or 2 for the split hand being played and 3 once both are done. Hand 1
// reaches 19 with 8, 2 and 9 and keeps its turn until it stands; hand 2 then plays from 8 and 4.
TEST(BlackjackTable, SplitHandsTakeTurnsWithTheirOwnOffers) {
  Game g(30);
  g.start({10}, {S(8), H(10), H(8), H(7), C(2), C(9), D(4)});
  ASSERT_TRUE(g.table.splitfn());  // balance 10: double needs more than 10
  EXPECT_EQ(g.table.handTurn(), 1);
  EXPECT_FALSE(g.table.offers().split);
  EXPECT_FALSE(g.table.offers().doubleDown);
  EXPECT_FALSE(g.table.doublefn());
  EXPECT_FALSE(g.table.hit()) << "the single-hand buttons are gone";
  EXPECT_FALSE(g.table.splitfn()) << "no second split";
  EXPECT_EQ(g.table.playercards1().size(), 2u);
  EXPECT_EQ(g.table.playercards2().size(), 1u);
  ASSERT_TRUE(g.table.hitfn());  // 8 + 2 + 9 = 19
  EXPECT_EQ(g.table.handTurn(), 1);
  ASSERT_TRUE(g.table.standfn());
  EXPECT_EQ(g.table.handTurn(), 2);
  EXPECT_EQ(g.table.total(2), 12);
  ASSERT_TRUE(g.table.standfn());
  EXPECT_EQ(g.table.handTurn(), 3);
  EXPECT_TRUE(g.table.dealerbool());
}

// An ace and a king after a split count as an ordinary 21, not a natural. Hand 1 ends by itself
// and the table waits in a pause, refusing hits and stands, until startPlayer2Round is called; a
// second call is refused.
TEST(BlackjackTable, SplitAceWithAKingPausesThenHandTwoPlaysOn) {
  Game g(100);
  g.start({10}, {S(1), H(10), H(1), H(7), C(13), D(13), C(5)});
  ASSERT_TRUE(g.table.splitfn());
  EXPECT_EQ(g.table.phase(), Phase::SplitPause);
  EXPECT_TRUE(isTwoCardTwentyOne(g.table.playercards1()));
  EXPECT_FALSE(g.table.actionsEnabled());
  EXPECT_FALSE(g.table.hitfn());
  EXPECT_FALSE(g.table.standfn());
  EXPECT_EQ(g.table.balance(), 80) << "no natural payment";
  ASSERT_TRUE(g.table.startPlayer2Round());
  EXPECT_FALSE(g.table.startPlayer2Round());
  EXPECT_EQ(g.table.handTurn(), 2);
  // Hand 2's two-card 21 is only shown: the player still acts.
  EXPECT_TRUE(isTwoCardTwentyOne(g.table.playercards2()));
  EXPECT_EQ(g.table.phase(), Phase::PlayerTurn);
  ASSERT_TRUE(g.table.standfn());
  // Dealer 17 against 21 and 21 draws 5 (22): both hands paid as 21s.
  g.finishDealer();
  // Each hand is paid twice its stake of 10, so 20 + 20, where a natural would have paid 25 on
  // each.
  EXPECT_EQ(g.table.payment(), 40);
  EXPECT_EQ(g.table.balance(), 120);
}

// The two directions differ when saving fails. A stake that cannot be stored is not taken at all,
// while a win that cannot be stored is still credited to the working balance, here 90 + 20 = 110.
TEST(BlackjackTable, FailedStoreWriteTakesNoStakeAndKeepsAPayment) {
  Game g(100);
  g.store.failing = true;
  EXPECT_FALSE(g.table.betHandler(10));
  EXPECT_EQ(g.table.balance(), 100);
  EXPECT_EQ(g.table.currentBet(), 0);
  g.store.failing = false;
  g.start({10}, {S(10), H(10), S(8), H(6), H(13)});
  g.store.failing = true;
  play(g, "s");
  EXPECT_EQ(g.table.result(), Result::PlayerWins);
  EXPECT_EQ(g.table.balance(), 110) << "the win stays in the working balance";
  g.store.failing = false;
  g.table.newGame();
  ASSERT_TRUE(g.table.betHandler(10));
  // Each write carries the full balance and not a difference, so the next stake stores 110 - 10 =
  // 100 and brings the missed payment with it.
  EXPECT_EQ(g.store.cs(), 100) << "the next write stores the whole balance";
}

TEST(BlackjackTable, ARefusedPaymentIsReportedAndStoredLater) {
  Game g(100);
  int failures = 0;
  // Called once for each refused write: the stake, then the payment, then the failed retry make 3.
  g.table.onStoreFailure = [&failures] { ++failures; };
  g.store.failing = true;
  EXPECT_FALSE(g.table.betHandler(10));
  EXPECT_EQ(failures, 1) << "a refused stake is reported too";
  g.store.failing = false;
  g.start({10}, {S(10), H(10), S(8), H(6), H(13)});
  EXPECT_FALSE(g.table.balanceUnsaved());
  EXPECT_TRUE(g.table.saveBalance()) << "nothing to save";
  // Counted after the stake is stored, so the closing check covers just the payment and its
  // retries.
  const std::size_t writes = g.store.writes.size();
  g.store.failing = true;
  play(g, "s");
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(g.table.balanceUnsaved());
  EXPECT_FALSE(g.table.saveBalance()) << "the store still refuses";
  EXPECT_EQ(failures, 3);
  g.store.failing = false;
  EXPECT_TRUE(g.table.saveBalance());
  EXPECT_FALSE(g.table.balanceUnsaved());
  EXPECT_TRUE(g.table.saveBalance());
  EXPECT_EQ(g.store.cs(), 110);
  // Refused writes are not recorded and a save with nothing pending writes nothing, so the one
  // successful retry is the single addition.
  EXPECT_EQ(g.store.writes.size(), writes + 1) << "paid once, stored once";
}

// The table is held by pointer so it can be destroyed while the store is still there to be read.
// Destroying it makes one more attempt to save an unsaved payment, which lifts the stored 90 to
// 110.
TEST(BlackjackTable, ARefusedPaymentIsStoredWhenTheTableGoes) {
  RecordingStore store(100);
  engine::ScriptedRandom random;
  engine::SettableClock clock{1'700'000'000};
  auto table = std::make_unique<Table>(store, random, clock, [] {
    return stackedDeck({S(10), H(10), S(8), H(6), H(13)});
  });
  ASSERT_TRUE(table->betHandler(10));
  ASSERT_TRUE(table->deal());
  store.failing = true;
  ASSERT_TRUE(table->stand());
  while (table->dealerShouldDraw()) table->dealerDraw();
  EXPECT_EQ(table->balance(), 110);
  EXPECT_EQ(store.cs(), 90);
  store.failing = false;
  table.reset();
  EXPECT_EQ(store.cs(), 110);
}

// Building the table and each new game seed the generator from the clock in whole seconds, so
// advancing 4500 ms moves the seed by 4. The round played first uses insurance and a split, so the
// bets, the insurance and both split hands hold something for the reset to clear.
TEST(BlackjackTable, NewGameResetsTheRoundKeepsTheBalanceAndReseeds) {
  Game g(100);
  EXPECT_EQ(g.random.seeds, 1) << "the table is built with a round";
  EXPECT_EQ(g.random.lastSeed, 1'700'000'000u);
  g.start({25}, {S(8), H(1), H(8), H(6), C(1), C(5), C(13), D(13), D(12)});
  play(g, "ypSH");
  const double balance = g.table.balance();
  g.clock.advanceMs(4500);
  g.table.newGame();
  EXPECT_EQ(g.random.seeds, 2);
  EXPECT_EQ(g.random.lastSeed, 1'700'000'004u);
  EXPECT_EQ(g.table.phase(), Phase::Betting);
  EXPECT_EQ(g.table.balance(), balance);
  EXPECT_EQ(g.table.currentBet(), 0);
  EXPECT_EQ(g.table.playerBet1(), 0);
  EXPECT_EQ(g.table.playerBet2(), 0);
  EXPECT_EQ(g.table.ins(), 0);
  EXPECT_EQ(g.table.handTurn(), 0);
  EXPECT_EQ(g.table.deckIndex(), 0);
  EXPECT_TRUE(g.table.randomtable().empty());
  EXPECT_FALSE(g.table.dealerbool());
  EXPECT_FALSE(g.table.roundLocked());
  EXPECT_FALSE(g.table.dealerBjbool());
  EXPECT_FALSE(g.table.playerHasBj());
  EXPECT_FALSE(g.table.holeCardShown());
  EXPECT_EQ(g.table.result(), Result::None);
  EXPECT_EQ(g.table.payment(), 0);
  for (int h = 0; h < 3; ++h) EXPECT_TRUE(g.table.hand(h).empty());
  EXPECT_TRUE(g.table.dealerCards().empty());
  EXPECT_FALSE(g.table.offers().hit);
  EXPECT_TRUE(g.table.betHandler(10));
}

// With no deck source given, the table shuffles a full deck using the generator it was handed. The
// deal then follows that order: the first entry goes to the player and the second to the dealer.
TEST(BlackjackTable, DefaultDeckIsShuffledWithTheSharedGenerator) {
  RecordingStore store(100);
  engine::ScriptedRandom random{52};
  engine::SettableClock clock{5};
  Table table(store, random, clock);
  ASSERT_TRUE(table.betHandler(10));
  ASSERT_TRUE(table.deal());
  EXPECT_EQ(table.randomtable().size(), 52u);
  EXPECT_EQ(table.playerCards()[0].number, 52);  // the script picked the last entry first
  EXPECT_EQ(table.dealerCards()[0].number, 1);
}

}  // namespace
}  // namespace games::blackjack
