// The Roulette rules without any screen: the wheel, the 130 spots, the
// covered-count payout and the writes of one visit's table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "games/roulette/draw.h"
#include "games/roulette/payout.h"
#include "games/roulette/spots.h"
#include "games/roulette/table.h"
#include "games/roulette/wager.h"
#include "games/roulette/wheel.h"
#include "support/failable_store.h"

namespace games::roulette {
namespace {

// --- the wheel ---------------------------------------------------------------

TEST(RouletteWheel, HoldsEveryNumberOnceInTheEuropeanOrder) {
  // 37 different values with 0 the lowest and 36 the highest leave no gap, so a number that stood
  // twice would make the set too small.
  std::set<int> seen(kWheel.begin(), kWheel.end());
  EXPECT_EQ(seen.size(), 37u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 36);
  // Clockwise from zero the real wheel reads 0, 32, 15, 19, 4 ...; the table
  // runs the other way, so zero's clockwise neighbours come before it.
  const int zero = indexOf(0);
  // Indices count from 1 to 37. Outside that range numberAt() answers -1 and does not wrap round.
  EXPECT_EQ(zero, 25);
  EXPECT_EQ(numberAt(zero - 1), 32);
  EXPECT_EQ(numberAt(zero - 2), 15);
  EXPECT_EQ(numberAt(zero + 1), 26);
  EXPECT_EQ(numberAt(1), 20);
  EXPECT_EQ(numberAt(37), 14);
  EXPECT_EQ(numberAt(0), -1);
  EXPECT_EQ(numberAt(38), -1);
  // Red and black alternate all the way round but for the green zero.
  for (int i = 1; i <= kPockets; ++i) {
    // After index 37 comes index 1 again: 37 % 37 + 1. Pairs with zero are skipped, since green
    // stands outside the alternation.
    const int next = numberAt(i % kPockets + 1);
    if (numberAt(i) == 0 || next == 0) continue;
    EXPECT_NE(colourOf(numberAt(i)), colourOf(next)) << numberAt(i) << " then " << next;
  }
  EXPECT_EQ(colourOf(0), PocketColour::Green);
  EXPECT_EQ(colourOf(1), PocketColour::Red);
  EXPECT_EQ(colourOf(2), PocketColour::Black);
}

TEST(RouletteWheel, TheBallComesToRestOnTheDrawnPocketOfTheStoppedWheel) {
  // Rest angles the house table gives for its own art, one 37th of a turn
  // apart; ours are exact and never half a pocket away from them.
  const std::map<int, double> houseAngles{{1, -10},   {2, -20},   {13, -129}, {25, -239},
                                          {26, -249}, {36, -350}, {37, 0}};
  for (int index = 1; index <= kPockets; ++index) {
    // Where the ball ends, seen from the wheel, is where the picture has the
    // pocket of that index.
    const double relative = std::fmod(ballFinalAngle(index) - kWheelTurn, 360.0);
    const double onPicture = std::fmod(pocketAngle(index), 360.0);
    // Two angles can differ by nearly a full turn and still name the same place, for instance
    // 359.9 and 0.1. remainder() brings the difference into -180 to 180 before it is held against
    // 0.
    EXPECT_NEAR(std::remainder(relative - onPicture, 360.0), 0, 1e-9) << index;
    if (houseAngles.count(index)) {
      // A pocket is 360 / 37 = 9.73 degrees wide and the tolerance is half of that, 4.86. Index 25
      // comes closest to the limit: 25 pockets make 243.2 degrees against 239 in the house table,
      // about 4.2 apart.
      EXPECT_NEAR(restAngle(index), houseAngles.at(index), 180.0 / kPockets);
    }
  }
  EXPECT_EQ(std::fmod(kWheelTurn, 360.0), 0);  // the wheel stops as it started
}

TEST(RouletteWheel, TheDrawPicksAnIndexThenReseedsFromTheClock) {
  // The scripted values are wheel indices, not pocket numbers: 25 is the place of 0, 37 that of 14
  // and 1 that of 20.
  engine::ScriptedRandom random{25, 37, 1};
  engine::SettableClock clock{1'700'000'123};
  for (auto [index, number] : {std::pair{25, 0}, {37, 14}, {1, 20}}) {
    const Pocket p = drawPocket(random, clock);
    EXPECT_EQ(p.index, index);
    EXPECT_EQ(p.number, number);
  }
  EXPECT_EQ(random.seeds, 3);
  EXPECT_EQ(random.lastSeed, 1'700'000'123u);

  // Every number can come up, and none leaves the wheel.
  engine::SharedRandom shared(7);
  std::set<int> numbers;
  for (int i = 0; i < 2000; ++i) {
    // A draw takes its index from the seed left by the one before. If the clock stood still, the
    // generator would be set back to the same point after each draw and give one number over and
    // over.
    clock.advanceMs(13000);  // a spin's length: each draw has a seed of its own
    numbers.insert(drawPocket(shared, clock).number);
  }
  EXPECT_EQ(numbers.size(), 37u);
}

// --- the spots ------------------------------------------------------------------

int spotWith(const std::string& cover) {
  const auto& all = spots();
  const auto it =
      std::find_if(all.begin(), all.end(), [&](const Spot& s) { return s.cover == cover; });
  // The result is the index by which Table knows the spot, or -1 when there is none, which
  // placeChip() refuses. Covers are compared as text, so the order of the numbers and the bars
  // must agree.
  return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

TEST(RouletteSpots, EveryKindHasItsCountAndItsCoversInTableOrder) {
  struct Case {
    SpotKind kind;
    int count, numbers;
    const char *first, *last;
  };
  const Case cases[] = {
      {SpotKind::Zero, 1, 1, "0", "0"},
      {SpotKind::Straight, 36, 1, "1", "36"},
      {SpotKind::RowSplit, 33, 2, "3|6", "31|34"},
      {SpotKind::StreetSplit, 24, 2, "2|3", "34|35"},
      {SpotKind::Trio, 2, 3, "0|2|3", "0|1|2"},
      {SpotKind::Corner, 22, 4, "1|2|4|5", "32|33|35|36"},
      {SpotKind::Column, 3, 12, "3|6|9|12|15|18|21|24|27|30|33|36",
       "1|4|7|10|13|16|19|22|25|28|31|34"},
      {SpotKind::Dozen, 3, 12, "1|2|3|4|5|6|7|8|9|10|11|12", "25|26|27|28|29|30|31|32|33|34|35|36"},
      {SpotKind::EvenMoney, 6, 18, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18",
       "19|20|21|22|23|24|25|26|27|28|29|30|31|32|33|34|35|36"},
  };
  const auto& all = spots();
  ASSERT_EQ(all.size(), 130u);
  // This index runs on across the kinds while i starts again at 0, so a kind with one spot too few
  // would shift all that follow. The counts add up to 1 + 36 + 33 + 24 + 2 + 22 + 3 + 3 + 6 = 130.
  std::size_t at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(kindName(c.kind));
    for (int i = 0; i < c.count; ++i, ++at) {
      ASSERT_LT(at, all.size());
      const Spot& s = all[at];
      EXPECT_EQ(s.kind, c.kind);
      EXPECT_EQ(s.ordinal, i);
      EXPECT_EQ(static_cast<int>(s.numbers.size()), c.numbers) << s.cover;
      EXPECT_EQ(splitCover(s.cover), s.numbers);
      if (i == 0) {
        EXPECT_EQ(s.cover, c.first);
      }
      if (i == c.count - 1) {
        EXPECT_EQ(s.cover, c.last);
      }
    }
  }
  // The middle row's splits follow the top row's; the corners alternate.
  EXPECT_EQ(all[1 + 36 + 11].cover, "2|5");
  // The offset passes zero, the 36 straights, the 33 row splits and the first twelve street
  // splits, which begin with 2|3. The thirteenth starts the lower pairs.
  EXPECT_EQ(all[1 + 36 + 33 + 12].cover, "1|2");
  EXPECT_EQ(all[spotWith("4|5|7|8") + 1].cover, "5|6|8|9");
  // Even money in table order: 1-18, even, black, red, odd, 19-36.
  const std::size_t even = 124;
  // 124 is 130 less the six even-money spots. The first and last of them were compared by their
  // covers in the loop above, so the four between are left.
  EXPECT_EQ(all[even + 1].numbers,
            (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36}));
  EXPECT_EQ(all[even + 2].numbers, std::vector<int>(kBlackNumbers.begin(), kBlackNumbers.end()));
  EXPECT_EQ(all[even + 3].numbers, std::vector<int>(kRedNumbers.begin(), kRedNumbers.end()));
  EXPECT_EQ(all[even + 4].numbers.front(), 1);
  EXPECT_EQ(all[even + 4].numbers.back(), 35);
}

TEST(RouletteSpots, SplitsAndCornersJoinNeighboursOnTheLayoutAndZeroOnlyThreeSpots) {
  // Column c (0-based) holds 3c+1 at the bottom to 3c+3 at the top.
  auto col = [](int n) { return (n - 1) / 3; };
  // For 5 both col and row give 1. Zero has no place in this scheme: it gives column 0 and row -1,
  // so a pair of 0 and 1 would pass as a street split. Counting the spots that hold zero is what
  // rules such a pair out.
  auto row = [](int n) { return (n - 1) % 3; };
  std::set<std::string> covers;
  int zeroSpots = 0;
  for (const Spot& s : spots()) {
    covers.insert(s.cover);
    const auto& n = s.numbers;
    if (std::count(n.begin(), n.end(), 0)) ++zeroSpots;
    switch (s.kind) {
      case SpotKind::RowSplit:
        EXPECT_TRUE(row(n[0]) == row(n[1]) && col(n[1]) == col(n[0]) + 1) << s.cover;
        break;
      case SpotKind::StreetSplit:
        EXPECT_TRUE(col(n[0]) == col(n[1]) && row(n[1]) == row(n[0]) + 1) << s.cover;
        break;
      case SpotKind::Corner:
        // A corner lists the left pair first. In 1|2|4|5, n[1] = 2 lies one row above 1, n[2] = 4
        // one column further on, and n[3] = 5 completes the square.
        EXPECT_TRUE(col(n[2]) == col(n[0]) + 1 && row(n[1]) == row(n[0]) + 1 && n[3] == n[2] + 1 &&
                    n[2] == n[0] + 3)
            << s.cover;
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(covers.size(), 130u);  // no spot is there twice
  EXPECT_EQ(zeroSpots, 3);         // zero and the two trios
}

TEST(RouletteSpots, ACoverIsReadBackOrRefused) {
  EXPECT_EQ(splitCover("17"), std::vector<int>{17});
  EXPECT_EQ(splitCover("0|1|2"), (std::vector<int>{0, 1, 2}));
  // One bad part refuses the whole cover. The list tries empty parts at the start, middle and end,
  // numbers outside 0 to 36, a letter, a stray blank and a decimal point.
  for (const char* bad : {"", "|", "1|", "|1", "1||2", "37", "-1", "1|x", "1 |2", "1.5"})
    EXPECT_THROW(splitCover(bad), std::invalid_argument) << bad;
}

// --- the payout ------------------------------------------------------------------

TEST(RoulettePayout, TheMultiplierComesFromTheCoveredCountAlone) {
  // The multiplier does not fall steadily as the count grows: 4 gives 8, 5 gives 35 and 6 gives
  // 11. Counts that arise from mixed wagers can pay like a single number, as 19 and 97 do with 35,
  // while 96 gives 8.
  const std::map<std::size_t, int> cases{
      {0, 35}, {1, 35},  {2, 17}, {3, 11},  {4, 8},   {5, 35},  {6, 11},  {7, 35},  {8, 8},
      {9, 35}, {10, 17}, {12, 2}, {14, 17}, {16, 8},  {18, 2},  {19, 35}, {20, 8},  {22, 17},
      {24, 2}, {28, 8},  {36, 2}, {38, 17}, {40, 8},  {48, 2},  {54, 17}, {56, 35}, {58, 35},
      {60, 2}, {64, 35}, {72, 2}, {96, 8},  {97, 35}, {144, 35}};
  for (auto [n, multiplier] : cases) EXPECT_EQ(payoutMultiplier(n), multiplier) << n;
}

// A wager built from chips on spots named by their covers.
Wager wagerOf(std::initializer_list<std::pair<double, const char*>> chips) {
  Wager w;
  for (auto [value, cover] : chips) {
    const int at = spotWith(cover);
    EXPECT_GE(at, 0) << cover;
    // EXPECT_GE reports an unknown cover but does not leave the function, so this check keeps -1
    // from being used as an index. Such a chip is left out of the wager.
    if (at >= 0) w.add(value, spots()[static_cast<std::size_t>(at)]);
  }
  return w;
}

// These texts must match the covers in spots() character for character, because spotWith() looks
// them up by comparing strings.
const char* const kRed = "1|3|5|7|9|12|14|16|18|19|21|23|25|27|30|32|34|36";
const char* const kBlack = "2|4|6|8|10|11|13|15|17|20|22|24|26|28|29|31|33|35";
const char* const kDozen1 = "1|2|3|4|5|6|7|8|9|10|11|12";
const char* const kDozen2 = "13|14|15|16|17|18|19|20|21|22|23|24";
const char* const kColumn3 = "3|6|9|12|15|18|21|24|27|30|33|36";
const char* const kLow = "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18";

// If the winning number is covered, the whole stake is multiplied once by the rate for n, the
// count of covered numbers with repeats. 7 and red cover 1 + 18 = 19, rate 35, so 20 staked pays
// 700 whether 1 or 7 comes. A dozen at 10 and a split at 50 cover 14, rate 17: 60 x 17 = 1020,
// although 12 lies in the dozen alone.
TEST(RoulettePayout, WagersAreSettledByTheirCoveredCount) {
  struct Case {
    const char* what;
    Wager wager;
    int winning;
    bool won;
    double paid;
  };
  const Case cases[] = {
      {"10 on 17", wagerOf({{10, "17"}}), 17, true, 350},
      {"10 on 17, 18 comes", wagerOf({{10, "17"}}), 18, false, 0},
      {"10 on zero", wagerOf({{10, "0"}}), 0, true, 350},
      {"a row split", wagerOf({{10, "3|6"}}), 6, true, 170},
      {"a street split", wagerOf({{10, "2|3"}}), 2, true, 170},
      {"a trio", wagerOf({{10, "0|1|2"}}), 0, true, 110},
      {"a corner", wagerOf({{10, "1|2|4|5"}}), 5, true, 80},
      {"a column", wagerOf({{10, kColumn3}}), 36, true, 20},
      {"a dozen", wagerOf({{10, kDozen2}}), 13, true, 20},
      {"even money", wagerOf({{10, kLow}}), 18, true, 20},
      {"100 on red", wagerOf({{100, kRed}}), 36, true, 200},
      {"two chips on 7: n = 2", wagerOf({{10, "7"}, {10, "7"}}), 7, true, 340},
      {"7 and red: n = 19, red wins", wagerOf({{10, "7"}, {10, kRed}}), 1, true, 700},
      {"7 and red: n = 19, 7 wins", wagerOf({{10, "7"}, {10, kRed}}), 7, true, 700},
      {"7 and red: black loses", wagerOf({{10, "7"}, {10, kRed}}), 2, false, 0},
      {"7 and red: zero loses", wagerOf({{10, "7"}, {10, kRed}}), 0, false, 0},
      {"two corners: n = 8", wagerOf({{10, "1|2|4|5"}, {10, "5|6|8|9"}}), 9, true, 160},
      {"two splits: n = 4 pays 8", wagerOf({{10, "3|6"}, {10, "2|5"}}), 2, true, 160},
      {"a dozen and a split: n = 14", wagerOf({{10, kDozen1}, {50, "2|3"}}), 12, true, 1020},
      {"red and a split: n = 20 pays 8", wagerOf({{10, kRed}, {10, "2|3"}}), 3, true, 160},
      {"two dozens: n = 24 pays 2", wagerOf({{10, kDozen1}, {10, kDozen2}}), 20, true, 40},
      {"eight dozens: n = 96 pays 8",
       wagerOf({{10, kDozen1},
                {10, kDozen1},
                {10, kDozen1},
                {10, kDozen1},
                {10, kDozen2},
                {10, kDozen2},
                {10, kDozen2},
                {10, kDozen2}}),
       1, true, 640},
      {"red and black: n = 36 pays 2", wagerOf({{10, kRed}, {10, kBlack}}), 11, true, 40},
      {"three chips on 5: one payment at n = 3", wagerOf({{10, "5"}, {10, "5"}, {10, "5"}}), 5,
       true, 30 * 11},
      {"an empty wager", Wager{}, 17, false, 0},
  };
  for (const Case& c : cases) {
    const Settlement s = settle(c.wager, c.winning);
    EXPECT_EQ(s.won, c.won) << c.what;
    // The doubles can be compared exactly because stakes and multipliers are whole numbers.
    EXPECT_EQ(s.paid, c.paid) << c.what;
  }
}

TEST(RoulettePayout, ZeroWinsOnlyForTheZeroSpotAndTheTrios) {
  for (const Spot& s : spots()) {
    Wager w;
    w.add(10, s);
    const bool wins = s.kind == SpotKind::Zero || s.kind == SpotKind::Trio;
    EXPECT_EQ(settle(w, 0).won, wins) << s.cover;
  }
}

// --- one visit's table -------------------------------------------------------------

struct Visit {
  // The balance is taken as a Value so that a test can store text in its place. Both entries are
  // written before open() builds the Table, which takes its starting balance and bet from them.
  explicit Visit(engine::Value cs) {
    store.values.set("cs", cs);
    store.values.set("bet", 0.0);
  }
  explicit Visit(double cs) : Visit(engine::Value{cs}) {}
  Table& open() {
    table.emplace(store, random, clock);
    // The callback holds the address of this Visit, so the object must not be moved once open()
    // has run. place() and spin() go through the optional and need open() first.
    table->onStoreFailure = [this] { ++failures; };
    return *table;
  }
  double cs() const { return engine::getNumber(store, "cs"); }
  double bet() const { return engine::getNumber(store, "bet"); }
  bool place(double value, const char* cover) { return table->placeChip(value, spotWith(cover)); }
  // Draws the pocket that holds `number`.
  int spin(int number) {
    // The draw takes an index from the random source, so the number is translated first: for 0, 25
    // is pushed. The push must come before the draw that uses it.
    random.push(indexOf(number));
    return table->drawPocket()->number;
  }

  // The order of these members matters. They are destroyed from the last to the first, so the
  // table goes while the store is still there for the write it may make on its way out.
  testing_support::FailableStore store;
  engine::ScriptedRandom random;
  engine::SettableClock clock{1'700'000'000};
  std::optional<Table> table;
  int failures = 0;
};

TEST(RouletteTable, AWinIsPaidAtOnceAndTheNextGameClearsTheTable) {
  Visit v(1000);
  Table& t = v.open();
  ASSERT_TRUE(v.place(10, "17"));
  EXPECT_EQ(v.cs(), 990);
  EXPECT_EQ(v.bet(), 10);
  ASSERT_TRUE(v.place(50, "17"));
  EXPECT_EQ(v.cs(), 940);
  EXPECT_EQ(v.bet(), 60);
  EXPECT_EQ(t.wager().covered, (std::vector<int>{17, 17}));
  EXPECT_EQ(v.spin(17), 17);
  EXPECT_FALSE(v.place(10, "5"));  // the wager is fixed from the draw on
  EXPECT_FALSE(t.undoChips());
  const auto s = t.settleSpin(17);
  ASSERT_TRUE(s);
  // Two chips on 17 cover it twice, so the rate is the 17 for n = 2 and not the 35 for a single
  // number.
  EXPECT_EQ(s->paid, 60 * 17);
  EXPECT_EQ(v.cs(), 940 + 1020);
  EXPECT_EQ(v.bet(), 0);
  EXPECT_FALSE(t.settleSpin(17));  // one payment per spin
  EXPECT_EQ(v.cs(), 1960);
  t.newgame();
  EXPECT_EQ(v.cs(), 1960);
  EXPECT_TRUE(t.wager().covered.empty());
  EXPECT_TRUE(v.place(10, "0"));
}

TEST(RouletteTable, ALossKeepsTheStakeInBetUntilTheNextGame) {
  Visit v(500);
  Table& t = v.open();
  ASSERT_TRUE(v.place(100, "1|2|4|5"));
  v.spin(36);
  // The count is read after the chip and the draw, so that a write made by settleSpin() would be
  // the one to change it.
  const int writesBefore = v.store.values.writes;
  ASSERT_FALSE(t.settleSpin(36)->won);
  EXPECT_EQ(v.store.values.writes, writesBefore);  // nothing is written on a loss
  EXPECT_EQ(v.bet(), 100);
  EXPECT_EQ(v.cs(), 400);
  // The 100 left the balance when the chip was placed. Clearing the bet therefore changes nothing
  // in cs.
  t.newgame();
  EXPECT_EQ(v.bet(), 0);
  EXPECT_EQ(v.cs(), 400);
}

TEST(RouletteTable, UndoReturnsTheWholeStakeAndTheNextSpinPaysNothing) {
  Visit v(300);
  Table& t = v.open();
  for (const char* cover : {"3|6", kRed, "0|2|3"}) ASSERT_TRUE(v.place(50, cover));
  ASSERT_TRUE(v.place(100, "36"));
  EXPECT_EQ(v.cs(), 50);
  EXPECT_FALSE(v.place(100, "35"));  // more than the balance
  EXPECT_FALSE(t.canAfford(100));
  EXPECT_TRUE(t.canAfford(50));
  ASSERT_TRUE(t.undoChips());
  EXPECT_EQ(v.cs(), 300);
  EXPECT_EQ(v.bet(), 0);
  EXPECT_TRUE(t.wager().covered.empty());
  // 36 is drawn because a chip lay on it before the undo. Had the wager stayed behind, this spin
  // would pay.
  v.spin(36);
  EXPECT_FALSE(t.settleSpin(36)->won);
  EXPECT_EQ(v.cs(), 300);
}

TEST(RouletteTable, ChipsAreTakenFromTheStoredBalanceAndNeverBelowZero) {
  Visit v(60);
  Table& t = v.open();
  EXPECT_FALSE(t.placeChip(100, 0));
  EXPECT_FALSE(t.placeChip(10, -1));
  // kSpotCount is one past the last index. The refusals in this group must cost nothing, since the
  // chips of 50 and 10 that follow need the full 60.
  EXPECT_FALSE(t.placeChip(10, kSpotCount));
  EXPECT_FALSE(t.placeChip(0, 0));
  EXPECT_FALSE(t.placeChip(NAN, 0));
  ASSERT_TRUE(t.placeChip(50, 0));
  EXPECT_FALSE(t.placeChip(50, 0));
  ASSERT_TRUE(t.placeChip(10, 0));
  EXPECT_EQ(v.cs(), 0);
  EXPECT_FALSE(t.placeChip(10, 0));
  // Credits stored by someone else count at the next chip.
  v.store.values.set("cs", 40.0);
  // The store was changed past the table, which is told the amount here. The next chip leaves 40 -
  // 10 = 30, and the undo then returns all three chips placed, 50 + 10 + 10 = 70, for a total of
  // 100.
  t.addStoredCredits(40);
  EXPECT_TRUE(t.placeChip(10, 0));
  EXPECT_EQ(v.cs(), 30);
  t.undoChips();
  EXPECT_EQ(v.cs(), 100);
}

TEST(RouletteTable, AStoreWithoutNumbersStartsAt5000AndABetFromElsewhereStays) {
  Visit broken(engine::Value{std::string("lots")});
  broken.open();
  EXPECT_EQ(broken.cs(), 5000);
  EXPECT_EQ(broken.table->balance(), 5000);

  Visit fromBlackjack(800);
  fromBlackjack.store.values.set("bet", 25.0);
  fromBlackjack.open();
  EXPECT_EQ(fromBlackjack.bet(), 25);
  // The stored 25 counts as a bet on the table although no chip was placed in this visit.
  // forfeit() sets it to 0 and gives nothing back, so cs stays at 800.
  EXPECT_EQ(fromBlackjack.table->betOnTable(), 25);
  fromBlackjack.table->forfeit();
  EXPECT_EQ(fromBlackjack.bet(), 0);
  EXPECT_EQ(fromBlackjack.cs(), 800);

  Visit noBet(800);
  noBet.store.values.set("bet", std::string("?"));
  noBet.open();
  EXPECT_EQ(noBet.bet(), 0);
}

TEST(RouletteTable, RefusedWritesLoseNoCredit) {
  Visit v(1000);
  Table& t = v.open();
  ASSERT_TRUE(v.place(100, kRed));
  v.store.failing = true;
  // A chip the store refuses is not placed.
  EXPECT_FALSE(v.place(10, "7"));
  // The refused 10 must not enter the stake, or the win below would be worked out on 110.
  EXPECT_EQ(t.stake(), 100);
  EXPECT_EQ(t.balance(), 900);
  EXPECT_EQ(v.failures, 1);
  // A win the store refuses stays in the working balance...
  v.spin(1);
  // Red at 100 pays 200, so the working balance becomes 900 + 200 = 1100 while the store stays at
  // 900. balanceUnsaved() reports that gap.
  EXPECT_EQ(t.settleSpin(1)->paid, 200);
  EXPECT_EQ(v.failures, 2);
  EXPECT_EQ(t.balance(), 1100);
  EXPECT_TRUE(t.balanceUnsaved());
  EXPECT_EQ(v.cs(), 900);
  t.newgame();
  // ...counts for the next chip, and is stored by the first write that works.
  EXPECT_TRUE(t.canAfford(100));
  v.store.failing = false;
  ASSERT_TRUE(v.place(100, "7"));
  // 1100 - 100 = 1000: placing this chip stores the owed win together with the new stake taken
  // off.
  EXPECT_EQ(v.cs(), 1000);
  EXPECT_EQ(v.bet(), 100);
  EXPECT_FALSE(t.balanceUnsaved());

  // Only the balance refused: the stake written first is taken back.
  struct CsOnlyFails final : engine::SaveStore {
    engine::MemoryStore inner;
    std::optional<engine::Value> get(const std::string& k) const override { return inner.get(k); }
    void set(const std::string& k, const engine::Value& val, bool now) override {
      // bet goes through and cs throws, which stops the placing halfway. If the stake already
      // written were left there, bet would hold 10 credits that had never been taken from cs.
      if (k == "cs") throw std::runtime_error("disk full");
      inner.set(k, val, now);
    }
    std::vector<std::pair<std::string, engine::Value>> all() const override { return inner.all(); }
  } csFails;
  csFails.inner.set("cs", 500.0);
  csFails.inner.set("bet", 0.0);
  // No onStoreFailure is set on this table, so the refusal is seen through the result of
  // placeChip() alone.
  Table other(csFails, v.random, v.clock);
  EXPECT_FALSE(other.placeChip(10, 5));
  EXPECT_EQ(engine::getNumber(csFails, "bet"), 0);
  EXPECT_EQ(engine::getNumber(csFails, "cs"), 500);
  EXPECT_EQ(other.stake(), 0);

  // A payment still unsaved when the table goes is stored on the way out.
  v.store.failing = true;
  // The undo puts the 100 on 7 back into the working balance, 1000 + 100, while the store refuses
  // and keeps 1000.
  t.undoChips();
  EXPECT_EQ(v.cs(), 1000);
  v.store.failing = false;
  // reset() destroys the table, and its destructor stores the 1100 and the cleared bet. The store
  // has to work again by then, as no later call could make up for it.
  v.table.reset();
  EXPECT_EQ(v.cs(), 1100);
  EXPECT_EQ(v.bet(), 0);
}

}  // namespace
}  // namespace games::roulette
