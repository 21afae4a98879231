// The stake of a poker hand, the pending win and their store writes.
#include <gtest/gtest.h>

#include "support/failable_store.h"

#include <stdexcept>
#include <string>

#include "engine/save_store.h"
#include "games/poker/pending_win.h"
#include "games/poker/stakes.h"

namespace games::poker {
namespace {

// Refuses writes of one key only, so a change that writes several keys
// fails half way.
class RefusesOneKey final : public engine::SaveStore {
 public:
  // Reads are passed on unchecked, so a test can see what a failed change left behind.
  std::optional<engine::Value> get(const std::string& key) const override {
    return values.get(key);
  }
  // The check comes before the write, so the refused key keeps its old value while other keys are
  // stored as usual.
  void set(const std::string& key, const engine::Value& value, bool saveNow) override {
    if (key == refused) throw std::runtime_error("cannot save " + key);
    values.set(key, value, saveNow);
  }
  std::vector<std::pair<std::string, engine::Value>> all() const override { return values.all(); }
  std::string refused;
  // Open to the tests, which fill it directly and so get past the refusal.
  engine::MemoryStore values;
};

class StakesTest : public ::testing::Test {
 protected:
  // Writes beneath the failing layer and sets all three keys, so nothing is left over from an
  // earlier case in the same test.
  void start(double cs, double bet = 0, double repeatbet = 0) {
    store.values.set("cs", cs);
    store.values.set("bet", bet);
    store.values.set("repeatbet", repeatbet);
  }
  // A missing key reads as -1 and cannot pass for a stored 0.
  double stored(const std::string& key) { return engine::getNumber(store, key, -1); }

  testing_support::FailableStore store;
  // The second argument turns on the repeat of the last stake. The store is declared first because
  // stakes is built on it.
  Stakes stakes{store, true};
};

// Ten taps of 10 take 100 from the credits. The eleventh gives the full stake back and places 10
// anew: 4900 + 100 - 10 = 4990.
TEST_F(StakesTest, BetTapsRunFromTenToAHundredAndStartAgain) {
  start(5000, 0, 40);
  for (int tap = 1; tap <= 10; ++tap) {
    ASSERT_TRUE(stakes.bet());
    EXPECT_EQ(stored("bet"), 10 * tap);
  }
  EXPECT_EQ(stored("cs"), 4900);
  EXPECT_EQ(stored("repeatbet"), 0) << "a bet withdraws the repeat";
  ASSERT_TRUE(stakes.bet());  // the eleventh
  EXPECT_EQ(stored("bet"), 10);
  EXPECT_EQ(stored("cs"), 4990);
}

// With 5 credits a unit of 10 cannot be paid. At the top the old stake comes back first, so the
// same 5 are enough: 5 + 100 - 10 = 95.
TEST_F(StakesTest, BetNeedsAUnitOfCreditsUnlessTheStakeIsAtItsTop) {
  start(5);
  EXPECT_FALSE(stakes.bet());
  EXPECT_EQ(stored("cs"), 5);
  start(5, 100);
  EXPECT_TRUE(stakes.bet());
  EXPECT_EQ(stored("bet"), 10);
  EXPECT_EQ(stored("cs"), 95);
}

// What counts is the part still missing: from 40 it takes 60, so 70 credits are enough and 50 are
// not. With 5 credits the answer is NoCredits even at a full stake, where bet would accept. The
// repeat is withdrawn when the answer is Accepted and kept otherwise.
TEST_F(StakesTest, BetMaxMakesTheStakeUpToAHundredWhenCreditsAllow) {
  struct Case {
    double cs, bet;
    BetMaxAnswer answer;
    double csAfter, betAfter;
  };
  for (const Case& c :
       {Case{70, 40, BetMaxAnswer::Accepted, 10, 100},
        Case{5000, 0, BetMaxAnswer::Accepted, 4900, 100},
        Case{100, 100, BetMaxAnswer::Accepted, 100, 100}, Case{50, 0, BetMaxAnswer::Refused, 50, 0},
        Case{50, 40, BetMaxAnswer::Refused, 50, 40},
        Case{5, 100, BetMaxAnswer::NoCredits, 5, 100}}) {
    start(c.cs, c.bet, 30);
    EXPECT_EQ(stakes.betMax(), c.answer) << c.cs << " " << c.bet;
    EXPECT_EQ(stored("cs"), c.csAfter) << c.cs << " " << c.bet;
    EXPECT_EQ(stored("bet"), c.betAfter) << c.cs << " " << c.bet;
    EXPECT_EQ(stored("repeatbet"), c.answer == BetMaxAnswer::Accepted ? 0 : 30);
  }
}

// Asking for the offer can write: 20 credits do not cover 30, so the stored repeat is cleared.
// With 40 the repeat takes 30 and leaves 10, and the end of the hand stores that stake for the
// next one.
TEST_F(StakesTest, RepeatOffersTheLastStakeOnlyWhenCreditsCoverIt) {
  start(20, 0, 30);
  EXPECT_FALSE(stakes.repeatOffered());
  EXPECT_EQ(stored("repeatbet"), 0) << "a stake cs cannot cover is no longer offered";
  start(40, 0, 30);
  EXPECT_TRUE(stakes.repeatOffered());
  EXPECT_TRUE(stakes.repeat());
  EXPECT_EQ(stored("bet"), 30);
  EXPECT_EQ(stored("cs"), 10);
  EXPECT_FALSE(stakes.repeat()) << "the stake is placed already";
  stakes.endHand();
  EXPECT_EQ(stored("repeatbet"), 30);
  EXPECT_EQ(stored("bet"), 0);
}

// The bet takes 10 and the top-up 90, so 500 becomes 400, while the 30 stored beforehand stays
// untouched.
TEST_F(StakesTest, AGameWithoutRepeatNeverWritesIt) {
  Stakes plain{store, false};
  start(500, 0, 30);
  plain.bet();
  plain.betMax();
  plain.endHand();
  EXPECT_EQ(stored("repeatbet"), 30);
  EXPECT_EQ(stored("bet"), 0);
  EXPECT_EQ(stored("cs"), 400);
  EXPECT_FALSE(plain.repeatOffered());
}

// Text in place of a number reads as 0, and so does a stake of 35, which is no multiple of the
// unit of 10.
TEST_F(StakesTest, DamagedStoredValuesCountAsNothing) {
  store.values.set("cs", std::string("lots"));
  store.values.set("bet", 35.0);
  EXPECT_EQ(stakes.balance(), 0);
  EXPECT_EQ(stakes.stake(), 0);
  EXPECT_FALSE(stakes.bet());
}

TEST_F(StakesTest, ARefusedWriteChangesNothing) {
  start(500, 20, 0);
  store.failing = true;
  EXPECT_THROW(stakes.bet(), std::runtime_error);
  EXPECT_THROW(stakes.betMax(), std::runtime_error);
  store.failing = false;
  EXPECT_EQ(stored("cs"), 500);
  EXPECT_EQ(stored("bet"), 20);
}

// A bet changes both bet and cs, so with cs refused the stake must be back at 20, not left at 30
// without being paid for.
TEST(PokerStoreWrites, AFailureHalfWayPutsBackWhatWasWritten) {
  RefusesOneKey store;
  store.values.set("cs", 500.0);
  store.values.set("bet", 20.0);
  store.values.set("win", 60.0);
  store.refused = "cs";
  Stakes stakes{store, true};
  EXPECT_THROW(stakes.bet(), std::runtime_error);
  EXPECT_EQ(engine::getNumber(store, "bet"), 20);
  EXPECT_EQ(engine::getNumber(store, "cs"), 500);
  // Collecting raises cs and clears win. If cs stayed at 560 while win kept its 60, the next try
  // would pay the same win again.
  store.refused = "win";
  EXPECT_THROW(collectWin(store), std::runtime_error);
  EXPECT_EQ(engine::getNumber(store, "cs"), 500) << "the win is not paid twice";
  EXPECT_EQ(engine::getNumber(store, "win"), 60);
  store.refused = "";
  EXPECT_EQ(collectWin(store), 60);
  EXPECT_EQ(engine::getNumber(store, "cs"), 560);
  EXPECT_EQ(engine::getNumber(store, "win"), 0);
}

// The win starts from a missing key, which counts as 0. The tally goes up by one for each pay,
// whatever the amount, so 30 and 20 make a win of 50 and a tk of 2. doubleWin returns the new
// amount.
TEST(PokerPendingWin, GrowsWithEachPayAndItsTally) {
  engine::MemoryStore store;
  addToWin(store, 30, "tk");
  addToWin(store, 20, "tk");
  EXPECT_EQ(pendingWin(store), 50);
  EXPECT_EQ(engine::getNumber(store, "tk"), 2);
  EXPECT_EQ(doubleWin(store), 100);
  loseWin(store);
  EXPECT_EQ(pendingWin(store), 0);
}

}  // namespace
}  // namespace games::poker
