// The Keno rules without a screen: the pay table, the bet, the spots, the
// draw with its loss-streak help, and the net write of a settled draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/save_store.h"
#include "games/keno/paytable.h"
#include "games/keno/rules.h"
#include "support/failable_store.h"

namespace games::keno {
namespace {

// Plays keno draws from scripted random numbers and compares the paid amounts, the streaks and the
// stored balance with figures worked out by hand. The pay table is checked on its own through free
// functions. The other rules run on a game built over a store, a generator and a clock: open()
// stores a balance and builds the game, mark() chooses spots, and play() starts a draw, steps it
// to its end and settles it. Scripted numbers are answered in the order they were pushed, so a
// test must push them in the order the rules ask for them.
TEST(KenoPayTable, EveryRowPaysItsRunOfCatches) {
  struct Row {
    int spots;
    std::vector<int> multiples;  // from the lowest paying catch up to all spots
  };
  const Row rows[] = {
      {2, {1, 6}},
      {3, {3, 40}},
      {4, {1, 5, 110}},
      {5, {1, 2, 10, 500}},
      {6, {1, 5, 50, 1500}},
      {7, {1, 7, 15, 250, 5500}},
      {8, {1, 5, 10, 50, 400, 15000}},
      {9, {1, 3, 6, 25, 250, 6000, 10000}},
      {10, {2, 5, 12, 50, 300, 2500, 20000}},
  };
  for (const Row& r : rows) {
    // A row holds one multiple for each paying catch and ends at all spots caught, so its length
    // gives the lowest one: ten spots with seven multiples start at 10 - 7 + 1 = 4, two spots with
    // two at 1.
    const int lowest = r.spots - static_cast<int>(r.multiples.size()) + 1;
    EXPECT_EQ(lowestPayingCatch(r.spots), lowest) << r.spots;
    for (int c = 0; c < lowest; ++c) EXPECT_EQ(payMultiple(r.spots, c), 0) << r.spots << "/" << c;
    for (std::size_t i = 0; i < r.multiples.size(); ++i) {
      EXPECT_EQ(payMultiple(r.spots, lowest + static_cast<int>(i)), r.multiples[i])
          << r.spots << "/" << lowest + static_cast<int>(i);
    }
    EXPECT_EQ(payMultiple(r.spots, r.spots + 1), 0) << "more catches than spots";
  }
  // One spot has no row in the table. A lowest catch of 0 here means that nothing pays, not that a
  // draw without catches does.
  EXPECT_EQ(lowestPayingCatch(1), 0);
  EXPECT_EQ(payMultiple(1, 1), 0);
  EXPECT_EQ(payMultiple(0, 0), 0);
  EXPECT_LT(payMultiple(9, 9), payMultiple(8, 8)) << "nine of nine pays less than eight of eight";
}

// The game is declared last and so destroyed first, while the store, generator and clock it was
// built on still exist. The store outlives the games a test opens, so a stored high score or
// streak carries over to the next open(), which also ends the use of earlier references to the
// game.
class KenoRules : public ::testing::Test {
 protected:
  KenoGame& open(double cs) {
    store.set("cs", cs);
    game = std::make_unique<KenoGame>(store, random, clock);
    return *game;
  }
  void mark(std::initializer_list<int> numbers) {
    for (int n : numbers) ASSERT_EQ(game->toggleSpot(n), Toggle::Marked) << n;
  }
  // Plays one draw of exactly these twenty numbers and settles it; `after`
  // answers what the settlement draws (the size of the help).
  Settlement play(const std::vector<int>& twenty, std::initializer_list<int> after = {}) {
    EXPECT_EQ(game->playfn(), Start::Started);
    for (int n : twenty) random.push(n);
    // Queued behind the twenty because the settlement asks for its number after the last ball. The
    // twenty must be distinct: a repeat would use up a number without adding one, and the draw
    // would reach into these.
    for (int n : after) random.push(n);
    while (game->drawStep() != StepResult::Finished) {
    }
    return game->settleDraw();
  }
  // Twenty numbers that avoid 1 to 10.
  static std::vector<int> missing() {
    std::vector<int> v(20);
    std::iota(v.begin(), v.end(), 41);
    return v;
  }
  // `hits` of the given spots, padded with numbers from 41 up.
  static std::vector<int> catching(std::vector<int> hits) {
    // The hits must be distinct and lie below 41, or the padding could repeat one: {1, 2} is
    // filled up with 41 to 58.
    for (int n = 41; hits.size() < 20; ++n) hits.push_back(n);
    return hits;
  }
  // The fallback of -1 tells a key without a number from one that holds 0, so a test that expects
  // 0 also shows that the key was written.
  double stored(const std::string& key) const { return engine::getNumber(store, key, -1); }

  engine::MemoryStore store;
  engine::ScriptedRandom random;
  engine::SettableClock clock{1700000000};
  std::unique_ptr<KenoGame> game;
};

TEST_F(KenoRules, ArrivalSetsOneCreditAsideAndWritesOnlyTheStreaks) {
  KenoGame& g = open(5000);
  EXPECT_EQ(random.lastSeed, 1700000000u);
  EXPECT_EQ(g.kenoBet(), 1);
  EXPECT_EQ(g.credits(), 4999);
  EXPECT_EQ(stored("cs"), 5000);
  EXPECT_EQ(stored("consecutivewin"), 0);
  EXPECT_EQ(stored("consecutiveloss"), 0);
  EXPECT_EQ(g.kenoState(), KenoState::Ready);

  struct Case {
    double cs;
    int bet;
    double credits;
  };
  // Bets are whole credits: half a credit sets nothing aside.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{0.5, 0, 0.5}, Case{62.5, 1, 61.5}}) {
    KenoGame& k = open(c.cs);
    EXPECT_EQ(k.kenoBet(), c.bet) << c.cs;
    EXPECT_EQ(k.credits(), c.credits) << c.cs;
  }
}

TEST_F(KenoRules, TheBetRunsFromOneToTenAndBackToOne) {
  KenoGame& g = open(5000);
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(g.raiseBet());
  EXPECT_EQ(g.kenoBet(), 10);
  EXPECT_EQ(g.credits(), 4990);
  ASSERT_TRUE(g.raiseBet());
  EXPECT_EQ(g.kenoBet(), 1);
  EXPECT_EQ(g.credits(), 4999);
  EXPECT_EQ(stored("cs"), 5000) << "raising the bet writes nothing";

  // With no credits left the bet stays where it is.
  KenoGame& poor = open(3);
  // A balance of 3 opens with bet 1 and 2 credits, so two raises use it up. The third is refused
  // and does not go back to 1, since that happens only from ten.
  EXPECT_TRUE(poor.raiseBet());
  EXPECT_TRUE(poor.raiseBet());
  EXPECT_FALSE(poor.raiseBet());
  EXPECT_EQ(poor.kenoBet(), 3);
  EXPECT_EQ(poor.credits(), 0);
  KenoGame& broke = open(0);
  EXPECT_FALSE(broke.raiseBet());
  EXPECT_EQ(broke.kenoBet(), 0);
}

TEST_F(KenoRules, SpotsAreMarkedInOrderUpToTenAndUnmarked) {
  KenoGame& g = open(5000);
  mark({7, 3, 80, 1});
  EXPECT_EQ(g.spots(), (std::vector<int>{7, 3, 80, 1}));
  EXPECT_EQ(g.toggleSpot(3), Toggle::Unmarked);
  EXPECT_EQ(g.spots(), (std::vector<int>{7, 80, 1}));
  EXPECT_EQ(g.toggleSpot(0), Toggle::Ignored);
  EXPECT_EQ(g.toggleSpot(81), Toggle::Ignored);
  mark({11, 12, 13, 14, 15, 16, 17});
  EXPECT_EQ(g.toggleSpot(50), Toggle::Refused);
  EXPECT_EQ(g.spots().size(), 10u);
  EXPECT_EQ(g.toggleSpot(80), Toggle::Unmarked) << "a full board still unmarks";
  EXPECT_TRUE(g.eraseSpots());
  EXPECT_TRUE(g.spots().empty());
}

TEST_F(KenoRules, QuickPickKeepsTheMarkedSpotsAndFillsUpToTen) {
  KenoGame& g = open(5000);
  mark({5, 6, 7});
  ASSERT_TRUE(g.quickPick());
  EXPECT_EQ(g.kenoState(), KenoState::Busy);
  EXPECT_EQ(g.toggleSpot(9), Toggle::Ignored) << "busy while picking";
  EXPECT_FALSE(g.raiseBet());
  EXPECT_EQ(g.playfn(), Start::Ignored);
  // A repeat of a marked number is an attempt that adds nothing.
  for (int n : {6, 20, 20, 30, 31, 32, 33, 34, 35, 36}) random.push(n);
  std::vector<int> added;
  // The step that fills the board reports done and carries the last number as well, so the loop
  // ends without storing it and the line after the loop adds it.
  PickStep s;
  while (!(s = g.quickPickStep()).done) added.push_back(s.added);
  added.push_back(s.added);
  // 6 is already marked and the second 20 is a repeat, so each gives 0. Seven new numbers take the
  // three spots to ten in nine attempts, which leaves 36 unused.
  EXPECT_EQ(added, (std::vector<int>{0, 20, 0, 30, 31, 32, 33, 34, 35}));
  EXPECT_EQ(g.spots(), (std::vector<int>{5, 6, 7, 20, 30, 31, 32, 33, 34, 35}));
  EXPECT_EQ(random.pending(), 1u) << "the attempts stop at ten";
  EXPECT_EQ(g.kenoState(), KenoState::Ready);

  // A full board changes nothing and takes no time.
  const auto before = g.spots();
  EXPECT_TRUE(g.quickPick());
  EXPECT_EQ(g.kenoState(), KenoState::Ready);
  EXPECT_EQ(g.spots(), before);
}

TEST_F(KenoRules, TheDrawTakesTwentyDistinctNumbersAndLosesRepeats) {
  KenoGame& g = open(5000);
  mark({1, 2});
  EXPECT_EQ(g.playfn(), Start::Started);
  for (int n : {1, 1, 30}) random.push(n);
  EXPECT_EQ(g.drawStep(), StepResult::Drawn);
  EXPECT_EQ(g.drawStep(), StepResult::Repeat);
  EXPECT_EQ(g.drawStep(), StepResult::Drawn);
  EXPECT_EQ(g.drawnNumbers(), (std::vector<int>{1, 30}));
  for (int n = 41; n < 59; ++n) random.push(n);
  // 41 to 58 bring the two numbers to twenty. The twentieth still answers Drawn, so a caller must
  // step once more to learn that the draw is over.
  for (int i = 0; i < 18; ++i) ASSERT_EQ(g.drawStep(), StepResult::Drawn);
  EXPECT_EQ(g.drawnNumbers().size(), 20u);
  EXPECT_EQ(g.drawStep(), StepResult::Finished) << "the step after the twentieth ends it";
  EXPECT_EQ(g.catches(), 1);
  EXPECT_EQ(stored("cs"), 5000) << "nothing is written before the settlement";

  // Any generator gives twenty distinct numbers within the board.
  engine::SharedRandom real(42);
  DrawHelp none;
  std::vector<int> drawn;
  while (drawStep(drawn, none, {}, real) != StepResult::Finished) {
  }
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 20u);
  EXPECT_GE(*std::min_element(drawn.begin(), drawn.end()), 1);
  EXPECT_LE(*std::max_element(drawn.begin(), drawn.end()), 80);
}

TEST_F(KenoRules, TheSettlementWritesOnlyTheNetResult) {
  struct Case {
    const char* what;
    std::vector<int> spots;
    int bet;
    std::vector<int> hits;
    int paid;
    double net;
    bool won;
  };
  // Net is paid less the bet: 3 catches of 4 at bet 3 pay 5 x 3 = 15 and gain 12. A draw that pays
  // anything counts as won, so one catch of two is a win with a net of 0.
  const Case cases[] = {
      {"4 spots, bet 3, 3 catches", {1, 2, 3, 4}, 3, {1, 2, 3}, 15, 12, true},
      {"4 spots, bet 3, 1 catch", {1, 2, 3, 4}, 3, {4}, 0, -3, false},
      {"2 spots, 1 catch returns the bet", {1, 2}, 1, {2}, 1, 0, true},
      {"10 spots, 3 catches lose", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, {1, 2, 3}, 0, -1, false},
      {"10 spots, 4 catches pay double",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       2,
       {1, 2, 3, 4},
       4,
       2,
       true},
      {"10 of 10 at bet 10",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       10,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       200000,
       199990,
       true},
      {"9 of 9", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10000, 9999, true},
      {"3 spots, 1 catch", {1, 2, 3}, 5, {3}, 0, -5, false},
  };
  for (const Case& c : cases) {
    // Each case starts afresh at 1000. The last game's streaks were not written to the store, so
    // one settled draw leaves one streak at 1 and the other at 0.
    KenoGame& g = open(1000);
    for (int n : c.spots) g.toggleSpot(n);
    while (g.kenoBet() < c.bet) g.raiseBet();
    const Settlement s = play(catching(c.hits));
    EXPECT_EQ(s.catches, static_cast<int>(c.hits.size())) << c.what;
    EXPECT_EQ(s.paid, c.paid) << c.what;
    EXPECT_EQ(s.net, c.net) << c.what;
    EXPECT_EQ(s.won(), c.won) << c.what;
    EXPECT_TRUE(s.saved) << c.what;
    EXPECT_EQ(stored("cs"), 1000 + c.net) << c.what;
    EXPECT_EQ(g.credits(), 1000 + c.net - c.bet) << c.what;
    EXPECT_EQ(g.kenoBet(), c.bet) << c.what << ": the bet carries over";
    EXPECT_EQ(g.winStreak(), c.won ? 1 : 0) << c.what;
    EXPECT_EQ(g.lossStreak(), c.won ? 0 : 1) << c.what;
    EXPECT_EQ(g.kenoState(), KenoState::Finished) << c.what;
    EXPECT_EQ(stored("consecutiveloss"), 0) << "the streaks are never written back";
  }
}

TEST_F(KenoRules, ALossCutsTheBetToTheBalanceAndTheBalanceNeverGoesNegative) {
  KenoGame& g = open(7);
  mark({1, 2});
  for (int i = 0; i < 4; ++i) g.raiseBet();
  // The first loss leaves 7 - 5 = 2, so the bet drops from 5 to 2 and the credits to 2 - 2 = 0.
  // The second takes the rest, and no bet is left to start with.
  ASSERT_EQ(g.kenoBet(), 5);
  play(missing());
  EXPECT_EQ(stored("cs"), 2);
  EXPECT_EQ(g.kenoBet(), 2);
  EXPECT_EQ(g.credits(), 0);
  play(missing());
  EXPECT_EQ(stored("cs"), 0);
  EXPECT_EQ(g.kenoBet(), 0);
  EXPECT_EQ(g.credits(), 0);
  EXPECT_EQ(g.playfn(), Start::NoBet) << "bet 0 starts nothing";
  EXPECT_EQ(g.kenoState(), KenoState::Finished) << "the refused board counts as finished";
  EXPECT_TRUE(g.clearFinished());
  EXPECT_EQ(g.spots(), (std::vector<int>{1, 2})) << "clearing keeps the spots";
  EXPECT_EQ(stored("cs"), 0);
}

TEST_F(KenoRules, FinishedDrawIsClearedByTheNextAction) {
  KenoGame& g = open(100);
  mark({1, 2, 3});
  play(missing());
  ASSERT_EQ(g.drawnNumbers().size(), 20u);
  EXPECT_TRUE(g.raiseBet()) << "one press clears the board and raises the bet";
  EXPECT_TRUE(g.drawnNumbers().empty());
  EXPECT_EQ(g.kenoBet(), 2);
  play(missing());
  EXPECT_EQ(g.toggleSpot(4), Toggle::Marked);
  EXPECT_TRUE(g.drawnNumbers().empty());
  play(missing());
  EXPECT_EQ(g.playfn(), Start::Started) << "start replays the same spots at once";
  EXPECT_TRUE(g.drawnNumbers().empty());
  EXPECT_EQ(g.spots(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(g.playfn(), Start::Ignored) << "busy";
  EXPECT_EQ(g.toggleSpot(5), Toggle::Ignored);
  EXPECT_FALSE(g.eraseSpots());
  EXPECT_FALSE(g.quickPick());
}

TEST_F(KenoRules, StartNeedsTwoSpots) {
  KenoGame& g = open(100);
  EXPECT_EQ(g.playfn(), Start::TooFewSpots);
  mark({9});
  EXPECT_EQ(g.playfn(), Start::TooFewSpots);
  EXPECT_EQ(g.kenoState(), KenoState::Ready);
}

TEST_F(KenoRules, TenLossesInARowHelpTheNextDrawFromTheSpots) {
  KenoGame& g = open(1000);
  mark({1, 2, 3, 4, 5, 6});
  // Nine losses ask for no number at settlement, so none is scripted beyond the twenty. The tenth
  // reaches the threshold and needs one more.
  for (int i = 1; i <= 9; ++i) {
    play(missing());
    EXPECT_FALSE(g.help().donateMode) << "after loss " << i;
  }
  play(missing(), {6});  // the help's size, drawn as the tenth loss settles
  EXPECT_EQ(g.lossStreak(), 10);
  EXPECT_TRUE(g.help().donateMode);
  EXPECT_EQ(g.help().balls_Donate, 6);

  // The first six candidates come from the spots (index 1 to 6), repeats
  // included, and then the board as usual.
  ASSERT_EQ(g.playfn(), Start::Started);
  // The spots are 1 to 6 in order, so index and number agree here. 3 and 1 come twice, and six
  // candidates give four catches. The repeats use up helped balls too, which is why the count is 0
  // after six steps.
  for (int index : {3, 3, 1, 6, 1, 2}) random.push(index);
  std::vector<StepResult> steps;
  for (int i = 0; i < 6; ++i) steps.push_back(g.drawStep());
  EXPECT_EQ(g.drawnNumbers(), (std::vector<int>{3, 1, 6, 2}));
  EXPECT_EQ(std::count(steps.begin(), steps.end(), StepResult::Repeat), 2);
  EXPECT_EQ(g.help().balls_Donate, 0);
  for (int n = 41; n < 57; ++n) random.push(n);
  while (g.drawStep() != StepResult::Finished) {
  }
  const Settlement won = g.settleDraw();
  EXPECT_EQ(won.catches, 4);
  EXPECT_TRUE(won.won());
  EXPECT_EQ(g.lossStreak(), 0);
  EXPECT_EQ(g.winStreak(), 1);
  EXPECT_FALSE(g.help().donateMode) << "a win ends the help";
}

TEST_F(KenoRules, TheHelpComesAgainAfterEveryFurtherLossAndAlwaysCatches) {
  KenoGame& g = open(1000);
  mark({70, 71});
  for (int i = 0; i < 9; ++i) play(missing());
  play(missing(), {5});
  ASSERT_TRUE(g.help().donateMode);
  EXPECT_EQ(g.help().balls_Donate, 5);
  // Even when every helped candidate is the same spot, one is caught: with
  // two spots, one catch pays the bet back, so the streak ends.
  ASSERT_EQ(g.playfn(), Start::Started);
  // Index 2 is the spot 71. The first adds it and the other four are repeats, so nineteen more
  // numbers, 41 to 59, complete the draw.
  for (int i = 0; i < 5; ++i) random.push(2);
  for (int n = 41; n < 60; ++n) random.push(n);
  while (g.drawStep() != StepResult::Finished) {
  }
  const Settlement s = g.settleDraw();
  EXPECT_EQ(s.catches, 1);
  EXPECT_TRUE(s.won());

  // With ten spots three helped catches still lose, and the help is set again.
  KenoGame& t = open(1000);
  for (int n = 1; n <= 10; ++n) t.toggleSpot(n);
  for (int i = 0; i < 9; ++i) play(missing());
  play(missing(), {5});
  ASSERT_EQ(t.playfn(), Start::Started);
  // Three spots are caught and two candidates are lost as repeats. With 41 to 57 that makes 3 + 17
  // = 20 numbers, and ten spots pay from four catches up.
  for (int index : {1, 2, 3, 3, 3}) random.push(index);
  for (int n = 41; n < 58; ++n) random.push(n);
  random.push(6);  // the help after this eleventh loss
  while (t.drawStep() != StepResult::Finished) {
  }
  const Settlement lost = t.settleDraw();
  EXPECT_EQ(lost.catches, 3);
  EXPECT_FALSE(lost.won());
  EXPECT_EQ(t.lossStreak(), 11);
  EXPECT_TRUE(t.help().donateMode);
  EXPECT_EQ(t.help().balls_Donate, 6);
}

TEST_F(KenoRules, StoredStreaksAreBroughtIntoRangeAndNeverOverflow) {
  struct Case {
    double stored;
    int read;
  };
  const double kHuge = 1e308;
  // The upper limit of 1000000000 leaves an int room to count on: the next win gives 1000000001.
  // Negative values become 0 and a fraction is cut off, so 3.7 reads as 3.
  for (const Case& c : {Case{2147483647.0, 1000000000}, Case{kHuge, 1000000000}, Case{-kHuge, 0},
                        Case{-2147483648.0, 0}, Case{3.7, 3}}) {
    store.set("consecutivewin", c.stored);
    store.set("consecutiveloss", c.stored);
    KenoGame& won = open(5000);
    EXPECT_EQ(won.winStreak(), c.read) << c.stored;
    EXPECT_EQ(won.lossStreak(), c.read) << c.stored;
    mark({1, 2});
    EXPECT_TRUE(play(catching({1, 2})).won());
    EXPECT_EQ(won.winStreak(), c.read + 1) << c.stored;

    // The win above reset the loss streak of its own game only. This game reads the stored streak
    // again, so its loss gives c.read + 1 and not 1.
    KenoGame& lost = open(5000);
    mark({1, 2});
    // A streak of ten or more draws the help's size as the loss settles.
    if (c.read + 1 >= 10) {
      play(missing(), {6});
    } else {
      play(missing());
    }
    EXPECT_EQ(lost.lossStreak(), c.read + 1) << c.stored;
  }
  store.set("consecutivewin", engine::Value{std::string("many")});
  EXPECT_EQ(open(5000).winStreak(), 0);
}

TEST_F(KenoRules, AWinAboveTheHighScoreRaisesIt) {
  store.set("highscore", 1005.0);
  // The bet stays at 1, so the three draws gain 1 - 1 = 0, then 6 - 1 = 5, then 5 more. The stored
  // 1005 changes with the third, the first to pass it.
  open(1000);
  mark({1, 2});
  play(catching({1}));  // pays the bet back: 1000, below 1005
  EXPECT_EQ(stored("highscore"), 1005);
  play(catching({1, 2}));  // six times the bet: 1005, not above it
  EXPECT_EQ(stored("highscore"), 1005);
  play(catching({1, 2}));
  EXPECT_EQ(stored("cs"), 1010);
  EXPECT_EQ(stored("highscore"), 1010);
}

TEST(KenoRulesStore, ARefusedWriteIsOwedAndLosesNothing) {
  testing_support::FailableStore store;
  store.values.set("cs", 100.0);
  engine::ScriptedRandom random;
  engine::SettableClock clock{1};
  KenoGame g(store, random, clock);
  for (int n : {1, 2}) g.toggleSpot(n);
  ASSERT_EQ(g.playfn(), Start::Started);
  for (int n : {1, 2}) random.push(n);
  for (int n = 41; n < 59; ++n) random.push(n);
  while (g.drawStep() != StepResult::Finished) {
  }
  store.failing = true;
  const Settlement s = g.settleDraw();
  EXPECT_FALSE(s.saved);
  EXPECT_EQ(s.net, 5);
  EXPECT_EQ(engine::getNumber(store, "cs"), 100) << "the store kept its value";
  // The game keeps its own balance while the store stays at 100: two of two pay 6 for a bet of 1,
  // which makes 105. The credits follow the game's figure, 105 - 1.
  EXPECT_EQ(g.balance(), 105) << "the win is owed";
  EXPECT_EQ(g.credits(), 104);
  EXPECT_EQ(g.playfn(), Start::NotSaved) << "no draw rides on an unsaved result";
  // The answer tells whether the debt is settled: false while the store refuses the write, true at
  // the end when nothing is left to write.
  EXPECT_FALSE(g.saveOwed());
  store.failing = false;
  EXPECT_EQ(g.playfn(), Start::Started) << "the owed result is written first";
  EXPECT_EQ(engine::getNumber(store, "cs"), 105);
  EXPECT_EQ(engine::getNumber(store, "highscore"), 105);
  EXPECT_TRUE(g.saveOwed());
}

}  // namespace
}  // namespace games::keno
