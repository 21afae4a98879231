// The money of one visit's table: stakes leave `cs` when placed, wins come
// back step by step, and a write the store refuses loses nothing.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "games/craps/game.h"
#include "support/failable_store.h"

namespace {

using namespace games::craps;

class CrapsGameTest : public ::testing::Test {
 protected:
  CrapsGameTest() { store.values.set("cs", engine::Value{1000.0}); }
  double cs() { return engine::getNumber(store, "cs"); }
  void place(CrapsGame& g, Bet b, int chip, int times = 1) {
    g.selectChip(chip);
    for (int i = 0; i < times; ++i) ASSERT_EQ(g.placeBet(b), CrapsGame::Placed::Done);
  }
  StepResult roll(CrapsGame& g, int d1, int d2) {
    dice.push(d1), dice.push(d2);
    g.rollDice();
    StepResult all;
    for (Step s : kSteps) all.paid += g.runStep(s).paid;
    return all;
  }

  testing_support::FailableStore store;
  engine::ScriptedRandom dice;
};

TEST_F(CrapsGameTest, ComeOutSevenWithPassAndDontPass) {
  CrapsGame g(store, dice);
  place(g, Bet::Pass, 5, 2);
  place(g, Bet::DontPass, 5, 2);
  EXPECT_EQ(cs(), 980);
  EXPECT_EQ(g.tableTotal(), 20);
  roll(g, 3, 4);
  EXPECT_EQ(cs(), 990);  // the balance rises by 10
  EXPECT_EQ(g.balance(), 990);
  EXPECT_EQ(g.tableTotal(), 10);  // and the table falls by 10
}

TEST_F(CrapsGameTest, PlacementsNeedTheChipAndAnOpenPosition) {
  store.values.set("cs", engine::Value{3.0});
  CrapsGame g(store, dice);
  g.selectChip(5);
  EXPECT_EQ(g.placeBet(Bet::Field), CrapsGame::Placed::Short);
  EXPECT_EQ(g.placeBet(Bet::Come), CrapsGame::Placed::Closed);
  g.selectChip(7);  // not a chip: the 5 stays selected
  EXPECT_EQ(g.chip(), 5);
  place(g, Bet::Field, 1, 3);
  EXPECT_EQ(cs(), 0);
  g.selectChip(5);
  EXPECT_EQ(g.removeBet(Bet::Field), CrapsGame::Removed::Nothing);  // holds only 3
  EXPECT_EQ(g.table().at(Bet::Field), 3);
}

TEST_F(CrapsGameTest, RefusedWritesLoseNothing) {
  CrapsGame g(store, dice);
  int told = 0;
  g.onStoreFailure = [&told] { ++told; };
  place(g, Bet::Field, 5);
  store.failing = true;
  EXPECT_EQ(g.placeBet(Bet::Field), CrapsGame::Placed::NotSaved);
  EXPECT_EQ(g.removeBet(Bet::Field), CrapsGame::Removed::NotSaved);
  EXPECT_EQ(g.balance(), 995);
  EXPECT_EQ(g.table().at(Bet::Field), 5);
  roll(g, 6, 6);  // the field pays 10, which the store refuses
  EXPECT_EQ(told, 3);
  EXPECT_EQ(g.balance(), 1005);
  EXPECT_TRUE(g.balanceUnsaved());
  EXPECT_EQ(cs(), 995);
  store.failing = false;
  EXPECT_TRUE(g.saveBalance());
  EXPECT_EQ(cs(), 1005);
}

}  // namespace
