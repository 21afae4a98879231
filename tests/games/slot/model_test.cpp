/*
 * Drives the slot model through whole visits with an in-memory store, a settable clock and
 * scripted draws. A spin takes the stake, counts a turn, reseeds and fixes the targets; evaluate
 * then settles that spin once, and the win is owed until instalments, a single payment or the
 * destructor credit it. A second spin or a change of bet is answered as busy until evaluate has
 * run, so the tests call the two in turn. Balance, lines, theme and high score live in the store,
 * while free spins end with the model. The scripted draws form one queue, which building a model
 * also reads for its strips.
 */
#include <gtest/gtest.h>

#include "support/failable_store.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/slot/model.h"

namespace games::slot {
namespace {

// An empty script answers every draw with its low end, so the strips of a
// model built here are 1 to 9 in order on every reel.
class SlotModelTest : public ::testing::Test {
 protected:
  // The old model has to go before cs is set. Its destructor writes the balance, and make_unique
  // would finish the new model before the pointer released the old one, so that late write could
  // replace the cs a test asked for. Leaving out lines keeps what an earlier visit stored.
  SlotModel& build(double cs, std::optional<double> lines = std::nullopt) {
    model.reset();  // a model left from before credits what it owes first
    store.set("cs", cs);
    if (lines) store.set("lines_selected", *lines);
    model = std::make_unique<SlotModel>(store, random, clock, turns);
    return *model;
  }
  double stored(const std::string& key) const { return engine::getNumber(store, key, -1); }
  // Draws queue up behind those not yet used. Anything pushed before build goes to the strips, so
  // spins are scripted after it.
  void script(std::initializer_list<int> draws) {
    for (int d : draws) random.push(d);
  }
  // r = 500 with 4-5-6: a losing spin on ascending strips.
  void scriptLoss() { script({500, 4, 5, 6}); }
  // r = 231: 2-2-2, which pays 300 on the middle line at bet 1.
  void scriptTwos() { script({231}); }

  engine::MemoryStore store;
  engine::ScriptedRandom random;
  engine::SettableClock clock{1000};
  // The model counts spins in this variable but does not own it, so the count carries on from one
  // model to the next.
  int turns = 0;
  // Declared last and so destroyed first: its destructor may still write to the store above.
  std::unique_ptr<SlotModel> model;
};

TEST_F(SlotModelTest, FirstVisitStoresLinesAndTheme) {
  SlotModel& m = build(5000);
  EXPECT_EQ(stored("lines_selected"), 1);
  EXPECT_EQ(stored("theme"), 1);
  EXPECT_EQ(m.bet(), 1);
  EXPECT_EQ(m.lines(), 1);
  EXPECT_EQ(m.cashleft(), 5000);
  EXPECT_EQ(m.lossStreak(), 0);
  EXPECT_EQ(m.threshold(), 5);
  EXPECT_EQ(m.freeSpins(), 0);
  EXPECT_FALSE(m.nextSpinIsFree());
  for (const Strip& strip : m.strips()) EXPECT_EQ(strip, (Strip{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(m.targets(), (Targets{6, 6, 6})) << "the middle row as the reels are laid out";
  EXPECT_EQ(m.evaluate().win, 0) << "nothing to evaluate before a spin";
  // Evaluating without a spin must not count as a loss.
  EXPECT_EQ(m.lossStreak(), 0);
}

TEST_F(SlotModelTest, AStoreThatRefusesWritesStillBuildsTheMachineAndTakesNoStake) {
  testing_support::FailableStore refusing;
  refusing.failing = true;
  refusing.values.set("cs", 100.0);
  SlotModel m(refusing, random, clock, turns);
  // The refused writes of the defaults do not stop the constructor: the model works with 1 and 1
  // while the store stays without them.
  EXPECT_EQ(m.lines(), 1);
  EXPECT_EQ(m.theme(), 1);
  EXPECT_FALSE(refusing.get("lines_selected"));
  // After the throw the balance, the spinning flag and the turn count must all read as they did
  // before the call.
  EXPECT_THROW(m.spin(), std::runtime_error);
  EXPECT_EQ(m.cashleft(), 100) << "a stake that cannot be stored is not taken";
  EXPECT_FALSE(m.spinning());
  EXPECT_EQ(turns, 0);
}

TEST_F(SlotModelTest, LaterVisitKeepsStoredLines) {
  store.set("theme", 1.0);
  SlotModel& m = build(5000, 4);
  const int writes = store.writes;
  EXPECT_EQ(m.lines(), 4);
  EXPECT_EQ(m.bet(), 1);
  EXPECT_EQ(m.stake(), 4);
  ASSERT_EQ(m.selectLines(), Choice::Accepted);
  EXPECT_EQ(stored("lines_selected"), 5);
  EXPECT_EQ(store.writes, writes + 1);
  // The next visit starts from what was chosen.
  model.reset();
  EXPECT_EQ(build(5000).lines(), 5);
}

TEST_F(SlotModelTest, DamagedStoredLinesReadAsOne) {
  // The valid range is 1 to 5: one value lies below it, one above, one is not whole and one is not
  // a number.
  for (const engine::Value& bad :
       {engine::Value{0.0}, engine::Value{6.0}, engine::Value{2.5}, engine::Value{"x"}}) {
    store.set("lines_selected", bad);
    EXPECT_EQ(build(5000).lines(), 1);
    EXPECT_EQ(store.get("lines_selected"), bad) << "left for the next choice to replace";
  }
}

TEST_F(SlotModelTest, StripsArePermutationsWithTheSharedGenerator) {
  engine::SharedRandom shared(42);
  store.set("cs", 5000.0);
  const SlotModel m(store, shared, clock, turns);
  // The loop takes copies, since sorting must not touch the model's own strips.
  for (Strip strip : m.strips()) {
    std::sort(strip.begin(), strip.end());
    EXPECT_EQ(strip, (Strip{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  }
}

TEST_F(SlotModelTest, SelectionsCycleAndRefuseWithoutSideEffects) {
  enum Op { BetOne, Lines, Max, Spin };
  struct Case {
    double cs;
    double lines;
    int presses;  // of bet one before the operation
    Op op;
    int result;  // Choice, or SpinResult for Spin
    int betAfter, linesAfter;
  };
  const auto choice = [](Choice c) { return static_cast<int>(c); };
  // A selection is judged by its new stake, bet times lines, and a stake equal to the balance
  // passes: 2 x 5 is accepted at 10 and refused at 7. A wrap is judged too: at 0 credits even one
  // line costs too much, so lines stay at 5. Bet max needs 3 x 5 = 15.
  const std::vector<Case> cases = {
      {7, 5, 0, BetOne, choice(Choice::Refused), 1, 5},  // 2 x 5 > 7
      {10, 5, 0, BetOne, choice(Choice::Accepted), 2, 5},
      {100, 1, 2, BetOne, choice(Choice::Accepted), 1, 1},  // 3 wraps to 1
      {7, 5, 0, Lines, choice(Choice::Accepted), 1, 1},
      {3, 3, 0, Lines, choice(Choice::Refused), 1, 3},
      {9, 4, 1, Lines, choice(Choice::Refused), 2, 4},  // 2 x 5 > 9
      {0, 5, 0, Lines, choice(Choice::RefusedBackToOne), 1, 5},
      {14, 1, 0, Max, choice(Choice::Refused), 1, 1},
      {15, 1, 0, Max, choice(Choice::Accepted), 3, 5},
      {4, 5, 0, Spin, static_cast<int>(SpinResult::Refused), 1, 5},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SlotModel& m = build(c.cs, c.lines);
    // Each press must itself be affordable: with 9 credits and 4 lines, one press brings the stake
    // to 8.
    for (int p = 0; p < c.presses; ++p) ASSERT_EQ(m.selectBetOne(), Choice::Accepted);
    const int writes = store.writes;
    int result = 0;
    switch (c.op) {
      case BetOne:
        result = choice(m.selectBetOne());
        break;
      case Lines:
        result = choice(m.selectLines());
        break;
      case Max:
        result = choice(m.betMax());
        break;
      case Spin:
        result = static_cast<int>(m.spin());
        break;
    }
    EXPECT_EQ(result, c.result) << "case " << i;
    EXPECT_EQ(m.bet(), c.betAfter) << "case " << i;
    EXPECT_EQ(m.lines(), c.linesAfter) << "case " << i;
    EXPECT_EQ(stored("lines_selected"), c.linesAfter) << "case " << i;
    EXPECT_EQ(m.cashleft(), c.cs) << "case " << i;
    EXPECT_EQ(stored("cs"), c.cs) << "case " << i;
    if (c.result != choice(Choice::Accepted)) {
      EXPECT_EQ(store.writes, writes) << "case " << i;
    }
    EXPECT_EQ(turns, 0) << "case " << i;
  }
}

// The refused raise leaves the bet at 1, so five lines cost 5 of the 7 credits and 2 remain.
TEST_F(SlotModelTest, LowBalanceStillSpinsAtBetOne) {
  SlotModel& m = build(7, 5);
  EXPECT_EQ(m.selectBetOne(), Choice::Refused);
  scriptTwos();
  ASSERT_EQ(m.spin(), SpinResult::Started);
  EXPECT_EQ(m.cashleft(), 2);
  EXPECT_EQ(stored("cs"), 2);
  // 2-2-2 in the middle, 1-1-1 on top, 3-3-3 below, all at bet 1.
  const Evaluation e = m.evaluate();
  EXPECT_EQ(e.win, 300 + 20 + 120);
  EXPECT_EQ(e.wonLines, (std::vector<int>{1, 2, 3}));
}

TEST_F(SlotModelTest, SpinTakesTheStakeCountsATurnAndRaisesTheHighscore) {
  struct Case {
    std::optional<double> highscore;
    double after;
  };
  // The stake of 3 x 5 leaves 4985, and that balance, not the 5000 before it, is compared with the
  // high score: 4000 is raised, 6000 stays.
  for (const Case& c : {Case{std::nullopt, 4985}, Case{4000, 4985}, Case{6000, 6000}}) {
    // Assigning into the same object drops the last case's high score while the old model, still
    // alive until build, keeps a valid store.
    store = engine::MemoryStore{};
    if (c.highscore) store.set("highscore", *c.highscore);
    turns = 3;
    SlotModel& m = build(5000);
    ASSERT_EQ(m.betMax(), Choice::Accepted);
    EXPECT_FALSE(m.spinning()) << "bet max does not spin";
    scriptLoss();
    ASSERT_EQ(m.spin(), SpinResult::Started);
    EXPECT_EQ(turns, 4);
    EXPECT_EQ(stored("cs"), 4985);
    EXPECT_EQ(stored("highscore"), c.after);
    EXPECT_EQ(m.targets(), (Targets{4, 5, 6}));
    EXPECT_EQ(m.window()[0], (std::array<int, 3>{3, 4, 5}));
  }
}

TEST_F(SlotModelTest, ReseedsFromWholeSecondsOnEverySpin) {
  SlotModel& m = build(5000);
  // Seeds are counted from here, so any seeding done while building does not matter.
  const int seedsAtBuild = random.seeds;
  // The clock starts at 1000 seconds and the steps add up to 1000.000, 1000.999 and 1001.000, so
  // just the last one changes the seed.
  const std::vector<std::pair<int, std::uint64_t>> steps = {{0, 1000}, {999, 1000}, {1, 1001}};
  for (const auto& [advanceMs, seed] : steps) {
    clock.advanceMs(advanceMs);
    scriptLoss();
    ASSERT_EQ(m.spin(), SpinResult::Started);
    // Without this the next spin would be answered as busy and would not reseed.
    m.evaluate();
    EXPECT_EQ(random.lastSeed, seed);
  }
  EXPECT_EQ(random.seeds, seedsAtBuild + 3);
}

TEST_F(SlotModelTest, SpinsWithinOneSecondDrawAlike) {
  engine::SharedRandom shared(7);
  store.set("cs", 5000.0);
  SlotModel m(store, shared, clock, turns);
  ASSERT_EQ(m.spin(), SpinResult::Started);
  const Targets first = m.targets();
  m.evaluate();
  clock.advanceMs(900);
  ASSERT_EQ(m.spin(), SpinResult::Started);
  // Equal seeds give equal draws. At most one loss lies behind the second spin, so no streak award
  // can step in and change the symbols.
  EXPECT_EQ(m.targets(), first);
}

TEST_F(SlotModelTest, OneEvaluationPerSpinAndNoChangesWhileSpinning) {
  SlotModel& m = build(5000);
  scriptTwos();
  ASSERT_EQ(m.spin(), SpinResult::Started);
  EXPECT_EQ(m.spin(), SpinResult::Busy);
  EXPECT_EQ(m.selectBetOne(), Choice::Busy);
  EXPECT_EQ(m.selectLines(), Choice::Busy);
  EXPECT_EQ(m.betMax(), Choice::Busy);
  EXPECT_EQ(m.cashleft(), 4999);
  EXPECT_EQ(m.evaluate().win, 300);
  EXPECT_EQ(m.lastWin(), 300);
  // The spin is already settled, so a second call reports no win and adds nothing to the 300 owed.
  EXPECT_EQ(m.evaluate().win, 0);
  EXPECT_EQ(m.owed(), 300);
}

TEST_F(SlotModelTest, LossStreakAwardForcesTwos) {
  SlotModel& m = build(5000);
  for (int i = 1; i <= 6; ++i) {
    // The unused 1 of each round stays at the head of the queue and shifts the next spin's draws.
    // Spin 2 reads r = 1, then 500 held to 9, 4 and 5, and 9-4-5 still loses. Each spin uses four
    // of five values, so six are left after six spins.
    scriptLoss();
    script({1});  // from the seventh spin on, the award is drawn: 1 is no award
    ASSERT_EQ(m.spin(), SpinResult::Started);
    EXPECT_EQ(m.evaluate().win, 0);
    EXPECT_EQ(m.lossStreak(), i);
  }
  EXPECT_EQ(random.pending(), 6u) << "no award drawn while s <= T";
  while (random.pending() > 0) random.range(0, 0);
  // With the leftovers drained, 500 is read as r again. The streak of 6 now exceeds 5, so the 2 is
  // the award draw and the 0, held to 9, sets the new threshold.
  scriptLoss();
  script({2, 0});
  ASSERT_EQ(m.spin(), SpinResult::Started);
  EXPECT_EQ(m.targets(), (Targets{2, 2, 2}));
  // The award clears the streak in the spin itself, before evaluate has seen the win.
  EXPECT_EQ(m.lossStreak(), 0);
  EXPECT_EQ(m.threshold(), 9);
  EXPECT_EQ(m.evaluate().win, 300);
  EXPECT_EQ(m.lossStreak(), 0);
}

TEST_F(SlotModelTest, OnlyPlayedLinesEndTheLossStreak) {
  // Strips ascending, descending, ascending: drawing the last element left
  // each time builds the descending one.
  struct Case {
    double lines;
    int win, streak;
  };
  // The first spin below loses, so the second shows either a streak of 2 or a reset to 0. With one
  // line the 1-1-1 on top is not played and counts as another loss; with two it pays 20.
  for (const Case& c : {Case{1, 0, 2}, Case{2, 20, 0}}) {
    // Nine draws go to each reel. The third reel finds the script empty and so comes out
    // ascending.
    script({1, 1, 1, 1, 1, 1, 1, 1, 1, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    SlotModel& m = build(5000, c.lines);
    ASSERT_EQ(m.strips()[1], (Strip{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    scriptLoss();
    ASSERT_EQ(m.spin(), SpinResult::Started);
    m.evaluate();
    // 2-9-2 in the middle puts 1-1-1 on the top row only.
    script({500, 2, 9, 2});
    ASSERT_EQ(m.spin(), SpinResult::Started);
    EXPECT_EQ(m.window()[0], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(m.evaluate().win, c.win);
    EXPECT_EQ(m.lossStreak(), c.streak);
  }
}

TEST_F(SlotModelTest, FreeSpinsByTurnCount) {
  struct Case {
    int turnsBefore, awarded;
  };
  // The count after the spin decides: 24 becomes 25 and earns 2, 99 becomes 100 and earns 5 alone,
  // not the awards of 25 and 50 on top. 25 and 500 as starting counts are already past their mark.
  for (const Case& c : {Case{24, 2}, Case{49, 3}, Case{99, 5}, Case{499, 20}, Case{23, 0},
                        Case{25, 0}, Case{500, 0}}) {
    turns = c.turnsBefore;
    SlotModel& m = build(5000);
    scriptLoss();
    ASSERT_EQ(m.spin(), SpinResult::Started);
    EXPECT_EQ(m.evaluate().freeSpinsAwarded, c.awarded) << "turns " << turns;
    EXPECT_EQ(m.freeSpins(), c.awarded);
    EXPECT_EQ(m.nextSpinIsFree(), c.awarded > 0);
  }
}

TEST_F(SlotModelTest, FreeSpinsTakeNoStakeAndDoNotRenewThemselves) {
  turns = 24;
  SlotModel& m = build(5000, 2);
  scriptLoss();
  ASSERT_EQ(m.spin(), SpinResult::Started);
  ASSERT_EQ(m.evaluate().freeSpinsAwarded, 2);
  // The spin is settled, but free spins are waiting, so a paid spin and a change of bet are both
  // held off until they are used.
  EXPECT_EQ(m.spin(), SpinResult::Busy);
  EXPECT_EQ(m.selectBetOne(), Choice::Busy);
  for (int expectedTurns : {26, 27}) {
    scriptTwos();
    ASSERT_EQ(m.freeSpin(), SpinResult::Started);
    EXPECT_EQ(turns, expectedTurns);
    // The balance stays at 5000 - 2: no stake is taken, and the wins are owed but not yet paid.
    EXPECT_EQ(stored("cs"), 4998);
    const Evaluation e = m.evaluate();
    // 2-2-2 in the middle pays 300, and the 1-1-1 it brings to the top row pays 20 on the second
    // line.
    EXPECT_EQ(e.win, 320) << "same bet and lines as the paid spin";
    EXPECT_EQ(e.freeSpinsAwarded, 0);
  }
  EXPECT_FALSE(m.nextSpinIsFree());
  EXPECT_EQ(m.freeSpin(), SpinResult::Refused);
  // With no free spin left a paid one may start, even though both free wins are still owed.
  EXPECT_EQ(m.spin(), SpinResult::Started);
}

TEST_F(SlotModelTest, WinIsPaidInTenInstalments) {
  SlotModel& m = build(5000);
  scriptTwos();
  ASSERT_EQ(m.spin(), SpinResult::Started);
  ASSERT_EQ(m.evaluate().win, 300);
  EXPECT_EQ(stored("cs"), 4999) << "nothing paid before the first instalment";
  // A tenth of 300 is 30, and each instalment is stored as it is paid, so the stored balance never
  // lags behind the one shown.
  for (int i = 1; i <= 10; ++i) {
    const int writes = store.writes;
    EXPECT_EQ(m.payInstalment(), 30);
    EXPECT_EQ(m.cashleft(), 4999 + 30 * i);
    EXPECT_EQ(stored("cs"), 4999 + 30 * i);
    EXPECT_EQ(store.writes, writes + 1);
  }
  const int writes = store.writes;
  // With nothing owed the call returns 0 and does not write to the store.
  EXPECT_EQ(m.payInstalment(), 0);
  EXPECT_EQ(store.writes, writes);
}

TEST_F(SlotModelTest, ANewSpinDoesNotLoseInstalmentsStillOwed) {
  SlotModel& m = build(5000);
  scriptTwos();
  ASSERT_EQ(m.spin(), SpinResult::Started);
  m.evaluate();
  for (int i = 0; i < 3; ++i) m.payInstalment();
  EXPECT_EQ(m.cashleft(), 5089);
  scriptTwos();
  ASSERT_EQ(m.spin(), SpinResult::Started);
  // 4999 + 3 x 30 = 5089, less the new stake of 1. The 210 not yet paid stays owed and does not
  // enter the balance here.
  EXPECT_EQ(stored("cs"), 5088) << "the stake leaves the balance as it stands";
  ASSERT_EQ(m.evaluate().win, 300);
  EXPECT_EQ(m.owed(), 210 + 300);
  int paid = 0;
  // Twenty calls allow ten instalments for each win. Calls after the last payment add 0, so the
  // sum is checked rather than the size of each part.
  for (int i = 0; i < 20; ++i) paid += m.payInstalment();
  EXPECT_EQ(paid, 510);
  EXPECT_EQ(stored("cs"), 5000 - 2 + 600);
}

TEST_F(SlotModelTest, LeavingCreditsWhatIsStillOwedAtOnce) {
  SlotModel& m = build(5000);
  scriptTwos();
  ASSERT_EQ(m.spin(), SpinResult::Started);
  m.evaluate();
  for (int i = 0; i < 4; ++i) m.payInstalment();
  const int writes = store.writes;
  // Four instalments have paid 120 of the 300, and the other 180 arrive in a single write, giving
  // 4999 + 300 = 5299.
  EXPECT_EQ(m.payOwed(), 180);
  EXPECT_EQ(store.writes, writes + 1);
  EXPECT_EQ(stored("cs"), 5299);
  EXPECT_EQ(m.payInstalment(), 0);
  EXPECT_EQ(m.payOwed(), 0);
  EXPECT_EQ(store.writes, writes + 1);
}

TEST_F(SlotModelTest, DestroyingTheModelCreditsWhatIsOwed) {
  SlotModel& m = build(5000);
  scriptTwos();
  ASSERT_EQ(m.spin(), SpinResult::Started);
  m.evaluate();
  m.payInstalment();
  // The destructor credits the 270 left after one instalment: 4999 + 30 + 270 = 5299.
  model.reset();
  EXPECT_EQ(stored("cs"), 5299);
}

}  // namespace
}  // namespace games::slot
