// One hand on the poker machine: the ten cards, holding and drawing, the pay
// and the reset; and the double-up's deck and comparison.
#include <gtest/gtest.h>

#include "games/videopoker/poker_table.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/poker/double_up.h"
#include "games/poker/machine.h"
#include "games/videopoker/jacks_or_better.h"

namespace games::poker {
namespace {

using videopoker::kRules;

// Members are built in order, so the store and the random source exist before the machine that is
// given them. The tests write the stake straight into the store, so cs is not charged for it.
class MachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.set("cs", 5000.0);
    store.set("bet", 0.0);
  }
  // The next hand's ten cards, and a stake of `bet`.
  void stack(const TenCards& cards, double bet = 10) {
    machine.setNextCards(cards);
    store.set("bet", bet);
  }
  // Draws with the given positions (1-based) held, then counts, evaluates and pays.
  int play(std::initializer_list<int> held) {
    // Holds are accepted between the deal and the draw, so the order matters. Positions count from
    // 1 here and from 0 in toggleHold. The checks are EXPECT because an ASSERT cannot stand in a
    // function that returns a value.
    EXPECT_EQ(machine.deal(), DealAnswer::Dealt);
    for (int p : held) machine.toggleHold(p - 1);
    EXPECT_TRUE(machine.draw());
    machine.count();
    machine.evaluate();
    return machine.pay();
  }

  engine::MemoryStore store;
  engine::ScriptedRandom random;
  PokerMachine machine{store, random, kRules};
};

// Thirteen draws make ten cards: the two later 5s and the second 52 are repeats and are passed
// over, and the rest keep the order they were drawn in.
TEST_F(MachineTest, TenCardsAreDistinctDrawsFromOneTo52) {
  engine::ScriptedRandom draws{5, 5, 52, 1, 5, 52, 7, 8, 9, 10, 11, 12, 13};
  const TenCards cards = drawTenCards(draws);
  EXPECT_EQ(cards, (TenCards{5, 52, 1, 7, 8, 9, 10, 11, 12, 13}));
}

// Position i is replaced by card i + 5 of the ten. With 1 and 3 held, positions 2, 4 and 5 take
// H3, H5 and H6; H2 and H4 are skipped, not moved along.
TEST_F(MachineTest, AnUnheldPositionTakesItsOwnReplacement) {
  stack({S(2), S(3), S(4), S(5), S(6), H(2), H(3), H(4), H(5), H(6)});
  play({1, 3});
  EXPECT_EQ(machine.hand(), (Hand{S(2), H(3), S(4), H(5), H(6)}));
  // The reset draws ten new cards, so they are queued first; stack then puts the wanted ones in
  // their place.
  for (int c = 1; c <= 10; ++c) random.push(c);
  machine.reset();
  stack({S(2), S(3), S(4), S(5), S(6), H(2), H(3), H(4), H(5), H(6)});
  // This also shows that the reset let go of the earlier holds: had 1 and 3 stayed held, toggling
  // them here would release them and bring in H2 and H4.
  play({1, 2, 3, 4, 5});
  EXPECT_EQ(machine.hand(), (Hand{S(2), S(3), S(4), S(5), S(6)})) << "holding all changes nothing";
  EXPECT_EQ(machine.code(), videopoker::kStraightFlush);
}

// A stake of 100 at 250 for each credit gives 25000.
TEST_F(MachineTest, ARoyalFlushAtTheTopStakePaysOnceIntoTheWin) {
  stack({H(10), H(11), H(12), H(13), H(1), S(2), S(3), S(4), S(5), S(6)}, 100);
  EXPECT_EQ(play({1, 2, 3, 4, 5}), 25000);
  EXPECT_EQ(engine::getNumber(store, "win"), 25000);
  EXPECT_EQ(engine::getNumber(store, "rf"), 1);
  EXPECT_EQ(machine.pay(), 0) << "a hand is paid once";
  EXPECT_EQ(engine::getNumber(store, "win"), 25000);
  EXPECT_EQ(engine::getNumber(store, "cs"), 5000) << "the win waits to be collected";
}

// With nothing held the final hand is the last five cards: 3, 4, 6, 8 and queen in mixed suits.
TEST_F(MachineTest, ALosingHandWritesNothingAndTheResetHandsOnTheStake) {
  stack({S(2), H(5), C(7), D(9), S(13), H(3), C(4), D(6), S(8), H(12)}, 30);
  EXPECT_EQ(play({}), 0);
  EXPECT_EQ(machine.code(), kNoWin);
  // No value is stored at all, which is not the same as a stored 0.
  EXPECT_FALSE(store.get("win"));
  for (int c = 1; c <= 10; ++c) random.push(c);
  machine.reset();
  EXPECT_EQ(machine.tenCards(), (TenCards{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(machine.stage(), Stage::Betting);
  EXPECT_EQ(engine::getNumber(store, "repeatbet"), 30);
  EXPECT_EQ(engine::getNumber(store, "bet"), 0);
  EXPECT_EQ(machine.code(), kNoWin);
  EXPECT_EQ(machine.counts(), (RankCounts{1, 1, 1, 1, 1}));
}

// A refused step leaves the hand where it was, so the proper next step still works. Without a
// stake the deal answers NoStake, and during a hand Busy.
TEST_F(MachineTest, StepsOutOfTurnDoNothing) {
  EXPECT_EQ(machine.deal(), DealAnswer::NoStake);
  EXPECT_FALSE(machine.toggleHold(0));
  EXPECT_FALSE(machine.draw());
  store.set("bet", 10.0);
  EXPECT_EQ(machine.deal(), DealAnswer::Dealt);
  EXPECT_EQ(machine.deal(), DealAnswer::Busy);
  EXPECT_TRUE(machine.draw());
  EXPECT_FALSE(machine.draw());
  EXPECT_FALSE(machine.toggleHold(2)) << "no holding once drawn";
}

// The king beats 2 to 5, so that order is dropped and the second shuffle is used. There the
// dealer's ace meets another ace, and a tie is enough to keep the deck.
TEST(DoubleUpRules, TheDealerNeverBeatsAllFour) {
  // A shuffle that puts the king of spades first over four low cards, then
  // one with the ace of hearts first and an ace among the four.
  engine::ScriptedRandom draws;
  testing_support::pushShuffle(draws, {S(13), H(2), H(3), H(4), H(5)});
  testing_support::pushShuffle(draws, {H(1), S(1), C(3), C(4), C(5)});
  engine::SettableClock clock{777};
  const std::vector<int> deck = doubleUpDeck(draws, clock);
  EXPECT_EQ(draws.lastSeed, 777u);
  EXPECT_EQ(draws.seeds, 1) << "seeded once per round, not per shuffle";
  EXPECT_EQ(std::vector<int>(deck.begin(), deck.begin() + 5),
            (std::vector<int>{H(1), S(1), C(3), C(4), C(5)}));
  EXPECT_EQ(std::set<int>(deck.begin(), deck.end()).size(), 52u);
}

// With wild set, a picked deuce beats an ace and even another deuce, but the dealer's deuce stays
// a 2, so a three beats it.
TEST(DoubleUpRules, ValuesAloneDecideAndAPickedDeuceIsWildOnlyInDeucesWild) {
  struct Case {
    int chosen, dealer;
    bool wild;
    Outcome outcome;
  };
  for (const Case& c :
       {Case{S(1), H(13), false, Outcome::Won}, Case{S(9), H(9), false, Outcome::Push},
        Case{S(2), H(3), false, Outcome::Lost}, Case{S(2), H(1), true, Outcome::Won},
        Case{S(2), H(2), true, Outcome::Won}, Case{S(3), H(2), true, Outcome::Won},
        Case{S(2), H(2), false, Outcome::Push}, Case{S(13), H(1), true, Outcome::Lost}}) {
    EXPECT_EQ(compareCards(c.chosen, c.dealer, c.wild), c.outcome)
        << c.chosen << " vs " << c.dealer << (c.wild ? " wild" : "");
  }
}

}  // namespace
}  // namespace games::poker
