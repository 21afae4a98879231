// One visit's games of Bingo on a store and a scripted generator: the pot,
// the start, the draw order, the calls, marking and the end of the clock.
#include <gtest/gtest.h>

#include "support/failable_store.h"

#include <cmath>
#include <set>
#include <vector>

#include "engine/random.h"
#include "games/bingo/game.h"

namespace games::bingo {
namespace {

// With an empty script every shuffle keeps its order, so each card holds
// 1-5, 16-20, 31-35, 46-50 and 61-65: cell c at column k, row r holds
// 15 (k - 1) + r.
class BingoGame : public ::testing::Test {
 protected:
  // The balance is stored before the Game is built on the store, and newGame() deals the first
  // card and counts one turn. A second open() replaces the Game, so a table case can begin from
  // its own balance.
  Game& open(double cs) {
    store.values.set("cs", cs);
    game = std::make_unique<Game>(store, random, turns);
    game->newGame();
    return *game;
  }
  double stored() const { return engine::getNumber(store, "cs", -1); }
  // Starts with a pot and builds this draw order (padded with numbers that
  // are on no card of the empty script).
  void startWith(int pot, std::vector<int> order) {
    // (n - 1) % 15 is the place of n within its column's range: 6 gives 5 and is taken, 16 gives 0
    // and is on the card. That leaves 50 numbers for 45 places. Numbers already listed are passed
    // over, because drawStep() would skip the repeat and then need draws beyond the scripted ones.
    for (int n = 6; order.size() < 45 && n <= 75; ++n) {
      if (std::find(order.begin(), order.end(), n) == order.end() && (n - 1) % 15 >= 5)
        order.push_back(n);
    }
    // The pot is raised in tens next until it reaches the one asked for: 5 on an empty table
    // becomes 10, while a pot of 10 already staked gets nothing added.
    ASSERT_EQ(order.size(), 45u);
    while (game->pot() < pot) ASSERT_EQ(game->add(10), Move::Done);
    ASSERT_EQ(game->start(), Start::Started);
    // The numbers are scripted only now, after newGame() has dealt the card; pushed earlier they
    // would be used up by its shuffles.
    for (int n : order) random.push(n);
    // 45 different numbers need about one step each, so the limit of 100 only stops a test whose
    // order never fills.
    int frames = 0;
    while (!game->drawStep()) ASSERT_LT(++frames, 100);
  }
  // call() gives no number once its limit is reached, which ends the loop. Four of the 45 drawn
  // stay uncalled, so the numbers a test needs go to the front of the order.
  void callAll() {
    while (game->call()) {
    }
  }
  // mark() refuses a cell whose number was not called, so trying all 25 marks just the called
  // ones.
  void markAll() {
    for (int cell = 1; cell <= kCells; ++cell) game->mark(cell);
  }
  // Keeps only the last tick's answer. From a full clock, true therefore means that the game ended
  // exactly on tick 120; an earlier end would be followed by false answers.
  bool runClock() {
    bool ended = false;
    for (int t = 0; t < GameClock::kTicks; ++t) ended = game->tick();
    return ended;
  }
  // Turns cells into the numbers on the card of the empty script: cell 13 is column 3, row 3 and
  // gives 15 * 2 + 3 = 33.
  static std::vector<int> numbersOf(std::initializer_list<int> cells) {
    std::vector<int> out;
    for (int c : cells) out.push_back(15 * (columnOf(c) - 1) + rowOf(c));
    return out;
  }

  // The Game works on this store, generator and counter, so they are declared before it and
  // destroyed after it; its end may still write an owed payout to the store.
  testing_support::FailableStore store;
  engine::ScriptedRandom random;
  int turns = 0;
  std::unique_ptr<Game> game;
};

TEST_F(BingoGame, PotMovesAndTheirRefusals) {
  struct Step {
    bool add;
    int amount;
    Move answer;
    double cs;
    int pot;
  };
  struct Case {
    const char* what;
    double cs;
    std::vector<Step> steps;
  };
  // The steps of a case run on one Game, so each expects what the step before has left. With 7,
  // adding 10 changes nothing, 5 leaves 2, and a second 5 is more than is left.
  const Case cases[] = {
      {"add 10 with 7 is refused, add 5 accepted",
       7,
       {{true, 10, Move::Refused, 7, 0},
        {true, 5, Move::Done, 2, 5},
        {true, 5, Move::Refused, 2, 5}}},
      {"take back 10 from a pot of 5 is refused",
       100,
       {{true, 5, Move::Done, 95, 5},
        {false, 10, Move::Refused, 95, 5},
        {false, 5, Move::Done, 100, 0},
        {false, 5, Move::Refused, 100, 0}}},
      {"the whole balance can go into the pot",
       20,
       {{true, 10, Move::Done, 10, 10},
        {true, 10, Move::Done, 0, 20},
        {true, 5, Move::Refused, 0, 20}}},
      {"exactly 5 and 10 are the stakes",
       100,
       {{true, 7, Move::Refused, 100, 0},
        {true, 0, Move::Refused, 100, 0},
        {true, -5, Move::Refused, 100, 0}}},
      {"a fractional balance keeps its half credit", 12.5, {{true, 10, Move::Done, 2.5, 10}}},
  };
  for (const Case& c : cases) {
    Game& g = open(c.cs);
    for (const Step& s : c.steps) {
      EXPECT_EQ(s.add ? g.add(s.amount) : g.takeBack(s.amount), s.answer) << c.what;
      EXPECT_EQ(stored(), s.cs) << c.what;
      EXPECT_EQ(g.balance(), s.cs) << c.what;
      EXPECT_EQ(g.pot(), s.pot) << c.what;
    }
  }
}

TEST_F(BingoGame, ABalanceThatIsNoNumberStakesNothing) {
  // open() takes only a double, so these values are stored by hand; both read as a balance of 0,
  // which covers no stake.
  for (const engine::Value& v : {engine::Value{std::nan("")}, engine::Value{"lots"}}) {
    store.values.set("cs", v);
    Game g(store, random, turns);
    g.newGame();
    EXPECT_EQ(g.balance(), 0);
    EXPECT_EQ(g.add(5), Move::Refused);
    EXPECT_EQ(g.pot(), 0);
  }
}

TEST_F(BingoGame, StartNeedsAPotAndClosesBetting) {
  Game& g = open(5000);
  EXPECT_EQ(g.start(), Start::NoPot);
  EXPECT_EQ(g.state(), State::Waiting);
  EXPECT_EQ(g.add(5), Move::Done);
  EXPECT_EQ(g.start(), Start::Started);
  EXPECT_EQ(g.state(), State::Running);
  EXPECT_EQ(g.start(), Start::Closed) << "start twice";
  EXPECT_EQ(g.add(10), Move::Closed);
  EXPECT_EQ(g.takeBack(5), Move::Closed);
  EXPECT_EQ(stored(), 4995);
  EXPECT_EQ(g.pot(), 5);
}

TEST_F(BingoGame, TheDrawOrderSkipsRepeatsAndStopsAt45) {
  Game& g = open(100);
  g.add(5);
  g.start();
  EXPECT_FALSE(g.call()) << "no call before the draw order is built";
  // Each step uses up one draw whether or not the number is new: five steps leave just 7 and 70.
  for (int n : {7, 7, 70, 7, 70}) random.push(n);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.drawStep());
  EXPECT_EQ(g.drawOrder(), (std::vector<int>{7, 70}));
  // 7 is skipped among these, so the 43 places still open are filled by n = 44 and 31 draws stay
  // in the script for the check below.
  for (int n = 1; n <= 75; ++n) random.push(n);
  int draws = 0;
  while (!g.drawStep()) ++draws;
  EXPECT_EQ(g.drawOrder().size(), 45u);
  EXPECT_EQ(std::set<int>(g.drawOrder().begin(), g.drawOrder().end()).size(), 45u);
  const std::size_t left = random.pending();
  EXPECT_TRUE(g.drawStep());
  EXPECT_EQ(random.pending(), left) << "no draws once the order is complete";
  EXPECT_EQ(g.drawOrder().size(), 45u);
}

TEST_F(BingoGame, CallsFollowTheDrawOrderUpTo41) {
  open(100);
  startWith(5, {33, 1});
  EXPECT_EQ(game->call(), 33);
  EXPECT_EQ(game->call(), 1);
  callAll();
  EXPECT_EQ(game->called().size(), 41u);
  EXPECT_EQ(std::vector<int>(game->drawOrder().begin(), game->drawOrder().begin() + 41),
            game->called());
  EXPECT_FALSE(game->call());
}

TEST_F(BingoGame, MarkingOnlyNumbersCalledInThisGame) {
  open(100);
  EXPECT_FALSE(game->mark(1)) << "no marking before the start";
  startWith(5, {1});
  EXPECT_FALSE(game->mark(1)) << "1 is in the draw order but not called yet";
  game->call();
  EXPECT_FALSE(game->mark(2)) << "2 was never called";
  EXPECT_TRUE(game->mark(1));
  EXPECT_FALSE(game->mark(1)) << "already marked";
  EXPECT_FALSE(game->mark(0));
  EXPECT_FALSE(game->mark(26));
  EXPECT_TRUE(game->card().isMarked(1));
  runClock();
  EXPECT_FALSE(game->mark(2)) << "the game is over";

  // The next game's card holds 1 again; it was called only in the last game.
  game->newGame();
  EXPECT_TRUE(game->called().empty());
  EXPECT_EQ(game->card().marked, 0u);
  startWith(5, {2});
  game->call();
  EXPECT_FALSE(game->mark(1));
  EXPECT_TRUE(game->mark(2));
}

TEST_F(BingoGame, LinesShowAtOnceAndCountOnlyAtTheLastTick) {
  open(100);
  startWith(10, numbersOf({3, 8, 13, 18, 23, 11, 12, 14, 15}));
  callAll();
  for (int t = 0; t < 30; ++t) game->tick();
  EXPECT_EQ(game->clock().text(), "1:30");
  for (int cell : {3, 8, 13, 18, 23}) game->mark(cell);
  // Line n is bit n - 1 of a LineSet, so row 3 is bit 2.
  EXPECT_EQ(game->shownLines(), LineSet(1U << 2)) << "row 3 is shown at 1:30";
  EXPECT_EQ(game->lineCount(), 0) << "and not counted yet";
  for (int t = 30; t < 119; ++t) EXPECT_FALSE(game->tick());
  EXPECT_EQ(game->clock().text(), "0:01");
  // Column 3 in the last second counts like the other.
  for (int cell : {11, 12, 14, 15}) game->mark(cell);
  EXPECT_EQ(game->lineCount(), 0);
  EXPECT_TRUE(game->tick());
  EXPECT_EQ(game->state(), State::Over);
  EXPECT_EQ(game->lineCount(), 2);
  EXPECT_EQ(game->lastPayout(), 30);
  EXPECT_EQ(stored(), 90 + 30);
  EXPECT_EQ(game->pot(), 0);
  EXPECT_FALSE(game->tick());
  EXPECT_FALSE(game->call()) << "no calls after the end";
}

TEST_F(BingoGame, TheEndWithNoneOneOrAllTwelveLines) {
  struct Case {
    const char* what;
    std::vector<int> cells;
    int lines;
    double cs;
  };
  // The losing cells come close: four of column 1 without cell 5, and three of the diagonal 1, 7,
  // 13, 19, 25. An empty list stands for all 25 cells, whose twelve lines pay 10 * 13 = 130.
  const Case cases[] = {
      {"no line: the pot is lost", {1, 2, 3, 4, 7, 13}, 0, 90},
      {"one line", {21, 17, 13, 9, 5}, 1, 90 + 20},
      {"all twelve lines", {}, 12, 90 + 130},
  };
  for (const Case& c : cases) {
    open(100);
    std::vector<int> order;
    if (c.cells.empty()) {
      for (int cell = 1; cell <= kCells; ++cell) order.push_back(numbersOf({cell})[0]);
    } else {
      for (int cell : c.cells) order.push_back(numbersOf({cell})[0]);
    }
    startWith(10, order);
    callAll();
    markAll();
    EXPECT_TRUE(runClock()) << c.what;
    EXPECT_EQ(game->lineCount(), c.lines) << c.what;
    EXPECT_EQ(game->won(), c.lines > 0) << c.what;
    EXPECT_EQ(stored(), c.cs) << c.what;
    EXPECT_EQ(game->balance(), c.cs) << c.what;
    EXPECT_EQ(game->pot(), 0) << c.what;
  }
}

TEST_F(BingoGame, EachNewGameCountsATurnAndAsksForTheBannerAtFive) {
  open(100);
  EXPECT_EQ(turns, 1);
  // The Game counts in this very variable, so setting it moves the count: 4 gives no banner, 5
  // does, and 6 does not.
  turns = 3;
  EXPECT_FALSE(game->newGame());
  EXPECT_TRUE(game->newGame());
  EXPECT_EQ(turns, 5);
  EXPECT_FALSE(game->newGame());
  EXPECT_EQ(game->clock().text(), "2:00");
  EXPECT_EQ(game->state(), State::Waiting);
}

TEST_F(BingoGame, NewGameForfeitsAPotOnTheTable) {
  Game& g = open(100);
  g.add(10);
  // add() had already taken the 10 from the stored balance, so dropping the pot leaves the store
  // at 90.
  g.newGame();
  EXPECT_EQ(g.pot(), 0);
  EXPECT_EQ(stored(), 90);
}

TEST_F(BingoGame, RefusedWritesLoseNothing) {
  Game& g = open(100);
  store.failing = true;
  EXPECT_EQ(g.add(10), Move::NotSaved);
  EXPECT_EQ(g.pot(), 0);
  EXPECT_EQ(g.balance(), 100);
  store.failing = false;
  EXPECT_EQ(g.add(10), Move::Done);
  store.failing = true;
  EXPECT_EQ(g.takeBack(10), Move::NotSaved);
  EXPECT_EQ(g.pot(), 10);
  EXPECT_EQ(stored(), 90);

  // A refused payout stays owed and is stored by the next write.
  store.failing = false;
  startWith(10, numbersOf({1, 6, 11, 16, 21}));
  callAll();
  markAll();
  store.failing = true;
  EXPECT_TRUE(runClock());
  EXPECT_EQ(stored(), 90);
  EXPECT_EQ(g.balance(), 110);
  EXPECT_TRUE(g.balanceUnsaved());
  EXPECT_FALSE(g.saveBalance());
  // The debt must survive a new game; the next stake then stores 110 - 5 = 105, which settles
  // payout and bet together.
  g.newGame();
  store.failing = false;
  EXPECT_EQ(g.add(5), Move::Done);
  EXPECT_EQ(stored(), 105);
  EXPECT_FALSE(g.balanceUnsaved());
}

TEST_F(BingoGame, LeavingWithAnUnsavedPayoutTriesOnceMore) {
  open(100);
  startWith(10, numbersOf({1, 6, 11, 16, 21}));
  callAll();
  markAll();
  store.failing = true;
  runClock();
  store.failing = false;
  game.reset();
  EXPECT_EQ(stored(), 110);
}

}  // namespace
}  // namespace games::bingo
