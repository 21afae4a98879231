// The Baccarat table's round against the store: the chips, reset, the deal,
// the settlement and its writes, and the store refusing writes.
#include "games/baccarat/table.h"

#include <gtest/gtest.h>

#include "support/card_numbers.h"
#include "support/failable_store.h"

namespace {

using namespace games::baccarat;

// Runs a Table directly against a store that can be told to refuse writes, with no screen and no
// real time. A round goes through stake, cardsonscreen, settle and nextRound in that order, and
// calls made out of turn return false and change nothing. The cs and bet helpers read the store
// itself, so a test can tell what was written from what the table holds in memory.
class BaccaratTable : public ::testing::Test {
 protected:
  BaccaratTable() : clock(1'700'000'000) {
    store.values.set("cs", 1000.0);
    store.values.set("bet", 0.0);
  }
  Table& open(RoundCards cards) {
    round = cards;
    // The cards come from a callback that reads round each time, so a test changes the next hand
    // by assigning round before nextRound. The new table is built before the old one is destroyed,
    // and references to the old one are invalid afterwards.
    table = std::make_unique<Table>(store, random, clock, [this] { return round; });
    return *table;
  }
  double cs() { return engine::getNumber(store, "cs"); }
  double bet() { return engine::getNumber(store, "bet"); }

  testing_support::FailableStore store;
  engine::ScriptedRandom random;
  engine::SettableClock clock;
  RoundCards round{};
  // Declared last and so destroyed first: a table that still owes a payment writes it on the way
  // out and needs the store alive.
  std::unique_ptr<Table> table;
};

// Player 9 against banker 5: the player wins at once.
constexpr RoundCards kPlayerNine{S(9), S(13), H(2), H(3), C(7), C(8)};
// Player 7 against banker 7.
constexpr RoundCards kSevens{S(3), S(4), H(2), H(5), C(9), C(8)};
// Player 8 against banker 9.
constexpr RoundCards kBankerNine{S(3), S(5), H(4), H(5), C(9), C(8)};

TEST_F(BaccaratTable, EachChipLeavesTheBalanceAndIsWrittenAtOnce) {
  Table& t = open(kPlayerNine);
  // Opening the table seeds the generator with the clock's seconds.
  EXPECT_EQ(random.lastSeed, 1'700'000'000u);
  ASSERT_TRUE(t.stake(Spot::Player, 50));
  EXPECT_EQ(cs(), 950);
  EXPECT_EQ(bet(), 50);
  ASSERT_TRUE(t.stake(Spot::Banker, 25));
  ASSERT_TRUE(t.stake(Spot::Tie, 5));
  EXPECT_EQ(cs(), 920);
  EXPECT_EQ(bet(), 80);
  EXPECT_EQ(t.roundStake(), 80);
  EXPECT_FALSE(t.stake(Spot::Tie, 10)) << "no chip of 10 at this table";
  // Reset after staking 80: the balance gets the 80 back and `bet` reads 0.
  ASSERT_TRUE(t.reset());
  EXPECT_EQ(cs(), 1000);
  EXPECT_EQ(bet(), 0);
  EXPECT_EQ(t.stakes().sum(), 0);
  EXPECT_FALSE(t.cardsonscreen()) << "nothing staked since the reset";
  // With nothing staked there is nothing to give back, so a second reset is refused.
  EXPECT_FALSE(t.reset());
}

TEST_F(BaccaratTable, APaymentSettlesEachWinningSpot) {
  struct Case {
    const char* what;
    RoundCards cards;
    Stakes stakes;
    // The start less all stakes plus the payment: 1000 - 75 + 100 = 1025 with 50 on the winning
    // player and 25 on the banker.
    double csAfter;  // from 1000 before the chips
  };
  const Case cases[] = {
      {"25 on the banker, banker wins", kBankerNine, {0, 25, 0}, 1025},
      {"5 on the tie, tie", kSevens, {0, 0, 5}, 1040},
      {"50 player, 25 banker, player wins", kPlayerNine, {50, 25, 0}, 1025},
      {"a tie loses the player's and the banker's stakes", kSevens, {25, 50, 5}, 965},
  };
  for (const Case& c : cases) {
    store.values.set("cs", 1000.0);
    Table& t = open(c.cards);
    for (Spot s : {Spot::Player, Spot::Banker, Spot::Tie}) {
      for (int left = c.stakes.on(s); left > 0;) {
        // Splits a stake into this table's chips, largest first: 80 would go down as 50, 25 and 5.
        const int chip = left >= 50 ? 50 : left >= 25 ? 25 : 5;
        ASSERT_TRUE(t.stake(s, chip)) << c.what;
        left -= chip;
      }
    }
    ASSERT_TRUE(t.cardsonscreen()) << c.what;
    EXPECT_FALSE(t.stake(Spot::Tie, 5)) << c.what << ": no chips after the deal";
    EXPECT_FALSE(t.reset()) << c.what;
    // bet keeps the stake through the deal and is cleared only by the settlement.
    EXPECT_EQ(bet(), c.stakes.sum()) << c.what;
    ASSERT_TRUE(t.settle()) << c.what;
    EXPECT_FALSE(t.settle()) << c.what << ": paid once";
    EXPECT_EQ(cs(), c.csAfter) << c.what;
    EXPECT_EQ(bet(), 0) << c.what;
    EXPECT_EQ(t.roundStake(), 0) << c.what;
  }
}

TEST_F(BaccaratTable, TheNextRoundReseedsAndDrawsNewCards) {
  Table& t = open(kPlayerNine);
  EXPECT_FALSE(t.nextRound()) << "only after a settled round";
  ASSERT_TRUE(t.stake(Spot::Player, 5));
  ASSERT_TRUE(t.cardsonscreen());
  EXPECT_EQ(t.decision().winner, Winner::Player);
  ASSERT_TRUE(t.settle());
  round = kSevens;
  // 5000 ms are 5 seconds, which is why the new seed is higher by 5.
  clock.advanceMs(5000);
  ASSERT_TRUE(t.nextRound());
  EXPECT_EQ(random.lastSeed, 1'700'000'005u);
  EXPECT_EQ(t.roundCards(), kSevens);
  EXPECT_EQ(t.phase(), Phase::Betting);
  EXPECT_EQ(t.stakes().sum(), 0);
}

TEST_F(BaccaratTable, AChipTheBalanceDoesNotCoverIsRefused) {
  store.values.set("cs", 30.0);
  Table& t = open(kPlayerNine);
  EXPECT_FALSE(t.canStake(50));
  EXPECT_FALSE(t.stake(Spot::Player, 50));
  ASSERT_TRUE(t.stake(Spot::Player, 25));
  ASSERT_TRUE(t.stake(Spot::Player, 5));
  EXPECT_EQ(cs(), 0);
  EXPECT_FALSE(t.stake(Spot::Player, 5));
  // 30 - 25 - 5 = 0, and the refused chip leaves it there.
  EXPECT_EQ(t.balance(), 0) << "never below 0";
}

TEST_F(BaccaratTable, RefusedWritesLoseNothing) {
  Table& t = open(kPlayerNine);
  int failures = 0;
  t.onStoreFailure = [&] { ++failures; };
  store.failing = true;
  EXPECT_FALSE(t.stake(Spot::Player, 25)) << "a stake that cannot be stored is not taken";
  EXPECT_EQ(t.stakes().sum(), 0);
  store.failing = false;
  ASSERT_TRUE(t.stake(Spot::Player, 25));
  store.failing = true;
  EXPECT_FALSE(t.reset()) << "the stake stays on the table";
  EXPECT_EQ(t.stakes().playerStake, 25);
  // The deal goes ahead although the store still refuses writes.
  ASSERT_TRUE(t.cardsonscreen());
  // The payment the store refuses is kept and shown, and stored later.
  ASSERT_TRUE(t.settle());
  // One call each for the stake, the reset and the payment.
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(cs(), 975);
  EXPECT_EQ(t.owed(), 50);
  // The balance shown is the stored 975 plus the 50 owed.
  EXPECT_EQ(t.balance(), 1025);
  store.failing = false;
  // Moving on to the next round writes the debt, so cs catches up and owed returns to 0.
  ASSERT_TRUE(t.nextRound());
  EXPECT_EQ(cs(), 1025);
  EXPECT_EQ(t.owed(), 0);

  // Still refused when the table goes: the last try is made on the way out.
  ASSERT_TRUE(t.stake(Spot::Player, 5));
  ASSERT_TRUE(t.cardsonscreen());
  store.failing = true;
  ASSERT_TRUE(t.settle());
  store.failing = false;
  // Destroying the table makes the last attempt: 1025 - 5 + 10 = 1030.
  table.reset();
  EXPECT_EQ(cs(), 1030);
}

TEST_F(BaccaratTable, LeavingForfeitsTheStakeAndClearsTheBet) {
  Table& t = open(kPlayerNine);
  ASSERT_TRUE(t.stake(Spot::Banker, 5));
  ASSERT_TRUE(t.cardsonscreen());
  // Comes after the deal, when a settlement would still be possible; the 5 stays lost and bet is
  // cleared.
  t.forfeit();
  EXPECT_FALSE(t.settle()) << "a forfeited round is never paid";
  EXPECT_EQ(cs(), 995);
  EXPECT_EQ(bet(), 0);
}

}  // namespace
