// The resolution of every kind of bet as tables of (phase, point, bets on
// the table, roll) -> credits paid and the table left.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "games/craps/rules.h"

namespace {

using namespace games::craps;

// A table in the come-out phase (point 0) or with that point.
TableState table(int point, std::initializer_list<std::pair<Bet, int>> bets,
                 std::vector<TravelledBet> come = {}, std::vector<TravelledBet> dontCome = {},
                 int lock = 0) {
  // The bet amounts start from whatever a default TableState holds. The tests rely on that being
  // zero for every bet they don't name.
  TableState s;
  // The phase is derived from the point, so a table built here can't have the two disagree: 0
  // gives the come-out, and 9 gives the point phase on 9.
  s.phase = point ? Phase::Point : Phase::ComeOut;
  s.point = point;
  for (auto [b, a] : bets) s.at(b) = a;
  s.comePoints = std::move(come);
  s.dontComePoints = std::move(dontCome);
  s.comeLock = lock;
  return s;
}

// Writes the whole table as one line, so a single string comparison covers phase, point, lock,
// bets and both lists, and a failure prints both tables readably. For example, table(6, {}, {{5,
// 10}}, {}, 5) becomes "point 6 lock 5 | | come 5:10 | don't come".
std::string describe(const TableState& s) {
  std::ostringstream o;
  o << (s.phase == Phase::Point ? "point " : "come-out ") << s.point << " lock " << s.comeLock
    << " |";
  for (int i = 0; i < kBetCount; ++i) {
    // Bets of 0 are left out, so a bet that was lost or taken down reads the same as one never
    // placed.
    if (s.bets[static_cast<std::size_t>(i)])
      o << ' ' << betName(betAt(i)) << '=' << s.bets[static_cast<std::size_t>(i)];
  }
  o << " | come";
  // The points are written in stored order, so the order of the entries in an expected table
  // matters, not just its contents.
  for (auto p : s.comePoints) o << ' ' << p.number << ':' << p.amount;
  o << " | don't come";
  for (auto p : s.dontComePoints) o << ' ' << p.number << ':' << p.amount;
  return o.str();
}

struct Case {
  const char* name;
  TableState before;
  Dice dice;
  // Total credits handed back by the whole roll. It includes the stake only for bets that come
  // down when they win; a winning bet that stays up adds just its winnings.
  int paid;
  TableState after;
};

// Runs each case through a full roll and compares both the credits and the resulting table. The
// EXPECT macros let the remaining cases run after a failure, and the name tells which one broke.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Works on a copy, because resolveRoll changes the table in place and the cases are const.
    TableState s = c.before;
    const StepResult r = resolveRoll(s, c.dice);
    EXPECT_EQ(r.paid, c.paid) << c.name;
    EXPECT_EQ(describe(s), describe(c.after)) << c.name;
  }
}

using B = Bet;

// A winning Pass bet pays 1x and stays up, while a winning Don't pass bet pays 2x, stake included,
// and comes down. On the come-out 3, Don't pass holds 7 rather than 10, so the expected 14 can
// only come from that bet.
TEST(CrapsRules, LineBets) {
  check({
      {"come-out 7: Pass paid and up, Don't pass lost",
       table(0, {{B::Pass, 10}, {B::DontPass, 10}}),
       {3, 4},
       10,
       table(0, {{B::Pass, 10}})},
      {"come-out 11",
       table(0, {{B::Pass, 10}, {B::DontPass, 10}}),
       {5, 6},
       10,
       table(0, {{B::Pass, 10}})},
      {"come-out 2", table(0, {{B::Pass, 10}, {B::DontPass, 10}}), {1, 1}, 20, table(0, {})},
      {"come-out 3", table(0, {{B::Pass, 10}, {B::DontPass, 7}}), {2, 1}, 14, table(0, {})},
      {"come-out 12 wins Don't pass too",
       table(0, {{B::Pass, 10}, {B::DontPass, 10}}),
       {6, 6},
       20,
       table(0, {})},
      {"come-out 4 sets the point, both stay",
       table(0, {{B::Pass, 10}, {B::DontPass, 10}}),
       {1, 3},
       0,
       table(4, {{B::Pass, 10}, {B::DontPass, 10}})},
      {"point made",
       table(9, {{B::Pass, 10}, {B::DontPass, 10}}),
       {4, 5},
       10,
       table(0, {{B::Pass, 10}})},
      {"seven-out", table(9, {{B::Pass, 10}, {B::DontPass, 10}}), {6, 1}, 20, table(0, {})},
      {"other totals leave the line alone",
       table(9, {{B::Pass, 10}, {B::DontPass, 10}}),
       {1, 1},
       0,
       table(9, {{B::Pass, 10}, {B::DontPass, 10}})},
      {"11 and 12 with a point",
       table(9, {{B::Pass, 10}, {B::DontPass, 10}}),
       {6, 5},
       0,
       table(9, {{B::Pass, 10}, {B::DontPass, 10}})},
  });
}

// Place and Big pay 1x and stay; Lay pays 2x and comes down, so the seven-out with Lay 5 and Lay
// 10 gives (5 + 25) * 2 = 60. These bets are settled under the phase that held when the dice were
// thrown: making the point 6 still pays Place 6 and Big 6 although the table ends in the come-out,
// and a come-out 6 pays neither although it sets the point to 6.
TEST(CrapsRules, PlaceLayAndBig) {
  check({
      {"point 6 made: Pass, Place 6 and Big 6 paid, all stay",
       table(6, {{B::Pass, 10}, {B::Place6, 5}, {B::Big6, 5}}),
       {2, 4},
       20,
       table(0, {{B::Pass, 10}, {B::Place6, 5}, {B::Big6, 5}})},
      {"seven-out: Place 4 lost, Lay 4 paid 2x and down, Big lost",
       table(6, {{B::Place4, 10}, {B::Lay4, 10}, {B::Big6, 5}, {B::Big8, 5}}),
       {5, 2},
       20,
       table(0, {})},
      {"seven-out pays every Lay",
       table(8, {{B::Lay5, 5}, {B::Lay10, 25}, {B::Place9, 5}}),
       {4, 3},
       60,
       table(0, {})},
      {"t = n: Place n paid and up, Lay n lost",
       table(6, {{B::Place4, 10}, {B::Lay4, 10}}),
       {1, 3},
       10,
       table(6, {{B::Place4, 10}})},
      {"the other numbers stay",
       table(6, {{B::Place5, 10}, {B::Lay9, 10}, {B::Big8, 5}}),
       {2, 2},
       0,
       table(6, {{B::Place5, 10}, {B::Lay9, 10}, {B::Big8, 5}})},
      {"Big 8 on 8",
       table(5, {{B::Big6, 5}, {B::Big8, 7}}),
       {5, 3},
       7,
       table(5, {{B::Big6, 5}, {B::Big8, 7}})},
      {"a come-out 7 leaves Place, Lay and Big untouched",
       table(0, {{B::Place4, 10}, {B::Lay4, 10}, {B::Big6, 5}, {B::Big8, 5}}),
       {3, 4},
       0,
       table(0, {{B::Place4, 10}, {B::Lay4, 10}, {B::Big6, 5}, {B::Big8, 5}})},
      {"a come-out 6 pays neither Place 6 nor Big 6",
       table(0, {{B::Place6, 10}, {B::Lay6, 10}, {B::Big6, 5}}),
       {3, 3},
       0,
       table(6, {{B::Place6, 10}, {B::Lay6, 10}, {B::Big6, 5}})},
  });
}

// Runs the Field step alone, so no other bet or phase change can affect the result. Totals 2 and
// 12 pay 2x, 3, 4, 9, 10 and 11 pay 1x, and 5 to 8 lose.
TEST(CrapsRules, Field) {
  const std::vector<std::pair<Dice, int>> rolls{
      {{1, 1}, 20}, {{6, 6}, 20}, {{1, 2}, 10}, {{2, 2}, 10}, {{4, 5}, 10}, {{4, 6}, 10},
      {{5, 6}, 10}, {{1, 4}, 0},  {{3, 3}, 0},  {{3, 4}, 0},  {{2, 6}, 0}};
  // The same payouts must hold in both phases. With the point on 9, the 4-5 roll also covers the
  // Field when the point itself comes up.
  for (int point : {0, 9}) {
    for (auto [dice, paid] : rolls) {
      TableState s = table(point, {{B::Field, 10}});
      const StepResult r = resolveStep(s, Step::Field, dice);
      EXPECT_EQ(r.paid, paid) << dice.total();
      // A winning Field bet keeps its stake on the table; a losing one is cleared.
      EXPECT_EQ(s.at(B::Field), paid ? 10 : 0) << dice.total();
    }
  }
}

TEST(CrapsRules, Propositions) {
  // Puts the same amount on each proposition, so that one roll shows which of them win, lose or
  // stay.
  const auto props = [](int amount) {
    return table(0, {{B::AnySeven, amount},
                     {B::AnyCraps, amount},
                     {B::Hard4, amount},
                     {B::Hard6, amount},
                     {B::Hard8, amount},
                     {B::Hard10, amount},
                     {B::Horn11, amount},
                     {B::Horn12, amount},
                     {B::Horn56, amount},
                     {B::Horn66, amount}});
  };
  struct Prop {
    Dice dice;
    int paid;
    std::vector<Bet> left;  // the bets still up
  };
  const std::vector<Bet> hardWays{B::Hard4, B::Hard6, B::Hard8, B::Hard10};
  // With 10 on each bet, a 1-1 pays Any craps 8 x 10 = 80 and Horn11 30 x 10 = 300, and both stay
  // up. A hard way survives every total but its own and 7: 3-3 pays Hard6 100, 2-4 clears only
  // that hard way, and 3-4 clears all four. Any seven and the horn bets last a single roll unless
  // they win.
  const std::vector<Prop> cases{
      {{1, 1}, 80 + 300, {B::AnyCraps, B::Hard4, B::Hard6, B::Hard8, B::Hard10, B::Horn11}},
      {{6, 6}, 80 + 50, {B::AnyCraps, B::Hard4, B::Hard6, B::Hard8, B::Hard10, B::Horn66}},
      {{2, 1}, 80 + 150, {B::AnyCraps, B::Hard4, B::Hard6, B::Hard8, B::Hard10, B::Horn12}},
      {{6, 5}, 150, {B::Hard4, B::Hard6, B::Hard8, B::Hard10, B::Horn56}},
      {{3, 4}, 50, {B::AnySeven}},  // a seven loses every hard way
      {{3, 3}, 100, {B::Hard4, B::Hard6, B::Hard8, B::Hard10}},
      {{2, 4}, 0, {B::Hard4, B::Hard8, B::Hard10}},  // an easy 6
      {{2, 2}, 50, {B::Hard4, B::Hard6, B::Hard8, B::Hard10}},
      {{1, 3}, 0, {B::Hard6, B::Hard8, B::Hard10}},
      {{4, 4}, 100, {B::Hard4, B::Hard6, B::Hard8, B::Hard10}},
      {{5, 3}, 0, {B::Hard4, B::Hard6, B::Hard10}},
      {{5, 5}, 50, {B::Hard4, B::Hard6, B::Hard8, B::Hard10}},
      {{6, 4}, 0, {B::Hard4, B::Hard6, B::Hard8}},
      {{4, 5}, 0, {B::Hard4, B::Hard6, B::Hard8, B::Hard10}},
  };
  // Propositions must not depend on the phase. The point 8 makes 4-4 and 5-3 rolls of the point
  // itself.
  for (int point : {0, 8}) {
    for (const Prop& c : cases) {
      TableState s = props(10);
      // props() builds a come-out table, so phase and point have to be changed together here.
      s.phase = point ? Phase::Point : Phase::ComeOut;
      s.point = point;
      const StepResult r = resolveStep(s, Step::Propositions, c.dice);
      EXPECT_EQ(r.paid, c.paid) << c.dice.d1 << '-' << c.dice.d2 << " point " << point;
      // Starts at AnySeven in index order, so only bets from there on are checked; earlier ones
      // aren't on this table.
      for (int i = index(B::AnySeven); i < kBetCount; ++i) {
        const bool up = std::find(c.left.begin(), c.left.end(), betAt(i)) != c.left.end();
        EXPECT_EQ(s.bets[static_cast<std::size_t>(i)], up ? 10 : 0)
            << betName(betAt(i)) << " on " << c.dice.d1 << '-' << c.dice.d2;
      }
    }
  }
}

// A won come bet pays 2x and comes down. Points already on the table are settled before the box
// travels: with 20 on 5 and 10 in the box, a 5 pays 40 and the new 10 takes over that same place
// in the list. The lock takes the number last travelled to. Paying a come point with no new bet
// clears it even if it named another number, as when 8 is paid with the lock on 4, but a 7 leaves
// it alone.
TEST(CrapsRules, ComeBets) {
  check({
      {"the box travels onto a number and locks",
       table(6, {{B::Come, 10}}),
       {2, 3},
       0,
       table(6, {}, {{5, 10}}, {}, 5)},
      {"onto a number that holds a come point: that one is paid, the new one takes its place",
       table(6, {{B::Come, 10}}, {{5, 20}, {8, 5}}, {}, 8),
       {2, 3},
       40,
       table(6, {}, {{5, 10}, {8, 5}}, {}, 5)},
      {"7 in the point phase: box paid 2x, points lost, lock kept",
       table(6, {{B::Come, 10}}, {{5, 10}, {9, 5}}, {}, 9),
       {3, 4},
       20,
       table(0, {}, {}, {}, 9)},
      {"11 pays the box",
       table(6, {{B::Come, 10}}, {{5, 10}}, {}, 5),
       {5, 6},
       20,
       table(6, {}, {{5, 10}}, {}, 5)},
      {"craps loses the box", table(6, {{B::Come, 10}}), {1, 2}, 0, table(6, {})},
      {"12 loses the box", table(6, {{B::Come, 10}}), {6, 6}, 0, table(6, {})},
      {"a come point paid with no new bet unlocks",
       table(6, {}, {{8, 10}, {4, 5}}, {}, 4),
       {5, 3},
       20,
       table(6, {}, {{4, 5}}, {}, 0)},
      {"a come point survives the phase change and is paid on a come-out 5",
       table(0, {}, {{5, 10}}, {}, 5),
       {1, 4},
       20,
       table(5, {}, {}, {}, 0)},
      {"a come-out 7 loses every come point",
       table(0, {{B::Pass, 5}}, {{5, 10}, {10, 5}}, {}, 10),
       {6, 1},
       5,
       table(0, {{B::Pass, 5}}, {}, {}, 10)},
      {"a box left on in the come-out travels (placed during a roll)",
       table(0, {{B::Come, 10}}),
       {2, 2},
       0,
       table(4, {}, {{4, 10}}, {}, 4)},
      {"a box left on in the come-out is not resolved by a 7",
       table(0, {{B::Come, 10}}, {{6, 5}}),
       {2, 5},
       0,
       table(0, {{B::Come, 10}}, {}, {}, 0)},
  });
}

// Here 7 wins for the points and loses the box: 5 and 7 on two numbers pay (5 + 7) * 2 = 24.
// Unlike a come bet, a new bet on an occupied number goes to the end of the list, and losing a
// point leaves the lock set.
TEST(CrapsRules, DontComeBets) {
  check({
      {"the box travels onto a number and locks",
       table(6, {{B::DontCome, 10}}),
       {5, 5},
       0,
       table(6, {}, {}, {{10, 10}}, 10)},
      {"onto a number that holds one: the old one loses, the new one goes last",
       table(6, {{B::DontCome, 10}}, {}, {{4, 5}, {9, 7}}),
       {1, 3},
       0,
       table(6, {}, {}, {{9, 7}, {4, 10}}, 4)},
      {"7 in the point phase: box lost, points paid 2x",
       table(6, {{B::DontCome, 10}}, {}, {{4, 5}, {9, 7}}, 9),
       {1, 6},
       24,
       table(0, {}, {}, {}, 9)},
      {"11 loses the box", table(6, {{B::DontCome, 10}}), {6, 5}, 0, table(6, {})},
      {"2, 3 and 12 pay the box 2x", table(6, {{B::DontCome, 10}}), {6, 6}, 20, table(6, {})},
      {"3 pays the box", table(6, {{B::DontCome, 10}}), {1, 2}, 20, table(6, {})},
      {"the number loses a don't-come point and keeps the lock",
       table(6, {}, {}, {{8, 10}}, 8),
       {2, 6},
       0,
       table(6, {}, {}, {}, 8)},
      {"a come-out 7 pays every don't-come point",
       table(0, {}, {}, {{5, 10}, {10, 5}}),
       {5, 2},
       30,
       table(0, {})},
  });
}

// The bets that have just travelled to 9 are not settled by the same 9: the come bet isn't paid
// and the don't come bet isn't lost. The 10 credits are 5 from Place 9 and 5 from Pass.
TEST(CrapsRules, ComeAndDontComeTogetherInOneRoll) {
  // Both boxes travel to 9; Place 9 and Pass are paid, Lay 9 lost.
  check({{"both boxes travel",
          table(9, {{B::Come, 5}, {B::DontCome, 5}, {B::Place9, 5}, {B::Lay9, 5}, {B::Pass, 5}}),
          {4, 5},
          10,
          table(0, {{B::Place9, 5}, {B::Pass, 5}}, {{9, 5}}, {{9, 5}}, 9)}});
}

TEST(CrapsRules, WhenBetsMayBePlacedAndTakenDown) {
  const TableState comeOut = table(0, {});
  const TableState point = table(6, {});
  // A come point on 5 with the lock set, which is what a come bet leaves after travelling.
  const TableState locked = table(6, {}, {{5, 5}}, {}, 5);
  struct Row {
    Bet bet;
    bool placeComeOut, placePoint, removeComeOut, removePoint, removeLocked;
  };
  // The lock makes a difference only to Come and Don't come, which can then no longer be taken
  // down. Place and Lay bets can't be removed in the come-out, though Big 6 and Big 8 can.
  const Row rows[] = {
      {B::Pass, true, false, true, false, false},  {B::DontPass, true, false, true, false, false},
      {B::Come, false, true, true, true, false},   {B::DontCome, false, true, true, true, false},
      {B::Field, true, true, true, true, true},    {B::Place4, false, true, false, true, true},
      {B::Lay10, false, true, false, true, true},  {B::Big6, false, true, true, true, true},
      {B::Big8, false, true, true, true, true},    {B::AnySeven, true, true, true, true, true},
      {B::Hard6, true, true, true, true, true},    {B::Horn66, true, true, true, true, true},
      {B::AnyCraps, true, true, true, true, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(canPlace(comeOut, r.bet), r.placeComeOut) << betName(r.bet);
    EXPECT_EQ(canPlace(point, r.bet), r.placePoint) << betName(r.bet);
    EXPECT_EQ(canRemove(comeOut, r.bet), r.removeComeOut) << betName(r.bet);
    EXPECT_EQ(canRemove(point, r.bet), r.removePoint) << betName(r.bet);
    EXPECT_EQ(canRemove(locked, r.bet), r.removeLocked) << betName(r.bet);
  }
}

TEST(CrapsRules, StepsReportWhatHappenedToEachBet) {
  TableState s = table(6, {{B::Come, 10}}, {{5, 20}});
  const StepResult r = resolveStep(s, Step::Come, {1, 4});
  // ASSERT stops the test here, since indexing a shorter list below would be out of bounds.
  ASSERT_EQ(r.settlements.size(), 2u);
  // The old point comes first in the report: 20 on 5 is won and pays 40. The box's 10 follows as
  // travelled with nothing paid, which fixes the order of the two settlements.
  EXPECT_EQ(r.settlements[0],
            (Settlement{Settlement::Where::ComePoint, B::Come, 5, Outcome::Won, 20, 40, true}));
  EXPECT_EQ(r.settlements[1], (Settlement{Settlement::Where::Position, B::Come, 5,
                                          Outcome::Travelled, 10, 0, false}));
  // Steps that hold nothing touch nothing.
  TableState empty = table(6, {});
  for (Step step : kSteps) {
    // The phase change is excluded: a 7 with the point on 6 is a seven-out, so that step has work
    // to do even without bets.
    if (step == Step::PhaseChange) continue;
    EXPECT_TRUE(resolveStep(empty, step, {3, 4}).settlements.empty());
  }
}

}  // namespace
