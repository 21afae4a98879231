// The openings the build worked out for the coach: each must give the very
// figures the live analysis gives (the coach answers from it at once), and
// a bad row must leave an opening to the live analysis, not lose it an
// option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/blackjack/odds.h"
#include "games/blackjack/odds_openings.h"
#include "support/card_numbers.h"

namespace games::blackjack {
namespace {

struct Opening {
  const char* name;
  int up, first, second;
  bool mayDouble, maySplit;
  double ins;
};

Decision decisionOf(const Opening& o) {
  Decision d;
  d.up = cardByNumber(o.up);
  d.cards = {cardByNumber(o.first), cardByNumber(o.second)};
  d.mayDouble = o.mayDouble;
  d.maySplit = o.maySplit;
  d.ins = o.ins;
  return d;
}

TEST(BlackjackOpenings, TheBuiltTableGivesTheLiveFiguresToTheBit) {
  ASSERT_FALSE(OpeningTable::fromRows(builtOpenings()).empty());
  const Opening openings[] = {
      {"2 2 v 6", S(6), S(2), H(2), true, true, 0},
      {"A A v 2", S(2), S(1), H(1), true, true, 0},
      {"8 8 v 10", S(10), S(8), H(8), true, true, 0},
      {"8 8 v K, no double (the balance is short)", S(13), S(8), H(8), false, true, 0},
      {"10 6 v 9", S(9), S(10), H(6), true, false, 0},
      {"J Q v 5, no split offered", S(5), S(11), H(12), true, false, 0},
      {"9 9 v A, insured", S(1), S(9), H(9), true, true, 0.5},
      {"9 9 v A, declined", S(1), S(9), H(9), true, true, 0},
      {"A 7 v A, insured", S(1), H(1), S(7), true, false, 0.5},
  };
  for (const Opening& o : openings) {
    Solver tabled, live;
    live.openingTable(false);
    const Decision d = decisionOf(o);
    const std::vector<Option> got = tabled.options(d);
    const std::vector<Option> want = live.options(d);
    ASSERT_EQ(got.size(), want.size()) << o.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].move, want[i].move) << o.name << " #" << i;
      EXPECT_EQ(got[i].value.ev, want[i].value.ev) << o.name << " #" << i;
      EXPECT_EQ(got[i].value.hit, want[i].value.hit) << o.name << " #" << i;
    }
    // The coach's steps answer from the table too.
    tabled.prepare(d);
    EXPECT_TRUE(tabled.step()) << o.name;
    EXPECT_EQ(tabled.result().size(), want.size()) << o.name;
  }
}

// Split hand 1's first decision sees one card more, which the table holds
// as well: the pair's card, the card it drew, hand 2's first card.
TEST(BlackjackOpenings, SplitHandOnesFirstDecisionGivesTheLiveFiguresToTheBit) {
  struct SplitHand {
    const char* name;
    int up, first, second, drawn;
    bool mayDouble;
    double ins;
  };
  const SplitHand hands[] = {
      {"2 2 v 6, hand 1 2 5", S(6), S(2), H(2), S(5), true, 0},
      {"A A v 2, hand 1 A 3", S(2), S(1), H(1), S(3), true, 0},
      {"8 8 v 10, hand 1 8 3, no double", S(10), S(8), H(8), D(3), false, 0},
      {"9 9 v A, insured, hand 1 9 2", S(1), S(9), H(9), C(2), true, 0.5},
  };
  for (const SplitHand& h : hands) {
    Decision d;
    d.up = cardByNumber(h.up);
    d.cards = {cardByNumber(h.first), cardByNumber(h.second)};
    d.hand1 = {d.cards[0], cardByNumber(h.drawn)};
    d.hand2 = {d.cards[1]};
    d.handTurn = 1;
    d.mayDouble = h.mayDouble;
    d.ins = h.ins;
    Solver tabled, live;
    live.openingTable(false);
    const std::vector<Option> got = tabled.options(d);
    const std::vector<Option> want = live.options(d);
    ASSERT_EQ(got.size(), want.size()) << h.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].move, want[i].move) << h.name << " #" << i;
      EXPECT_EQ(got[i].value.ev, want[i].value.ev) << h.name << " #" << i;
      EXPECT_EQ(got[i].value.hit, want[i].value.hit) << h.name << " #" << i;
    }
    tabled.prepare(d);
    EXPECT_TRUE(tabled.step()) << h.name;
  }
}

// While the player looks at a pair's opening and split hand 1's first
// decision, the coach works both out live in steps, warming its memos for
// the hand's later decisions: the steps must give the live figures, and the
// warmed memos the same figures after a hit as a fresh solver.
TEST(BlackjackOpenings, AWarmedSolverGivesTheSplitHandsLaterFiguresToTheBit) {
  const auto stepped = [](Solver& solver, const Decision& d) {
    solver.prepare(d);
    while (!solver.step()) {
    }
    return solver.result();
  };
  const auto expectSame = [](const std::vector<Option>& got, const std::vector<Option>& want,
                             const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].move, want[i].move) << what << " #" << i;
      EXPECT_EQ(got[i].value.ev, want[i].value.ev) << what << " #" << i;
      EXPECT_EQ(got[i].value.hit, want[i].value.hit) << what << " #" << i;
    }
  };
  struct Round {
    const char* name;
    int up, first, second, drawn, hit;
  };
  const Round rounds[] = {
      {"2 2 v 6, hand 1 2 3 then 2", S(6), S(2), H(2), D(3), C(2)},
      {"A A v 2, hand 1 A 3 then 2", S(2), S(1), H(1), D(3), C(2)},
  };
  for (const Round& r : rounds) {
    Decision opening;
    opening.up = cardByNumber(r.up);
    opening.cards = {cardByNumber(r.first), cardByNumber(r.second)};
    opening.mayDouble = opening.maySplit = true;
    Decision hand1 = opening;
    hand1.maySplit = false;
    hand1.handTurn = 1;
    hand1.hand1 = {opening.cards[0], cardByNumber(r.drawn)};
    hand1.hand2 = {opening.cards[1]};
    Decision afterHit = hand1;
    afterHit.hand1.push_back(cardByNumber(r.hit));
    afterHit.mayDouble = false;

    Solver warmed, fresh;
    warmed.openingTable(false);
    fresh.openingTable(false);
    expectSame(stepped(warmed, opening), fresh.options(opening), r.name);
    expectSame(stepped(warmed, hand1), Solver().options(hand1), r.name);
    warmed.openingTable(true);
    expectSame(stepped(warmed, afterHit), Solver().options(afterHit), r.name);
  }
}

// The rows as the build compiles them in: an opening with a row out of
// range, or a move missing, is left to the live analysis, the others kept.
TEST(BlackjackOpenings, AnOpeningWithABadRowIsLeftOut) {
  const std::vector<OpeningRow> good = {
      {9, 0, 5, 0, 0, 0, 'S', 0.25, 0.5},
      {9, 0, 5, 0, 0, 0, 'H', -0.125, 0.375},
      {9, 0, 5, 0, 0, 0, 'D', 0x1.23456789abcdep-3, 0.1},
      {5, 1, 1, 1, 0, 0, 'S', -0.5, 0.25},
      {5, 1, 1, 1, 0, 0, 'H', -0.25, 0.3},
      {5, 1, 1, 1, 0, 0, 'D', -1, 0.3},
      {5, 1, 1, 1, 0, 0, 'P', 0.1, 0.6},
      // Split hand 1 holding a 9 from the pair and a drawn 3: not the same
      // as a 3 from the pair and a 9.
      {2, 8, 2, 1, 0, 1, 'S', 0.2, 0.4},
      {2, 8, 2, 1, 0, 1, 'H', 0.1, 0.4},
      {2, 8, 2, 1, 0, 1, 'D', 0.3, 0.4},
  };
  const OpeningTable table = OpeningTable::fromRows(good);
  const OpeningEntry* e = table.find(9, 5, 0, false, false);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->options.size(), 3U);
  EXPECT_EQ(e->options[2].value.ev, 0x1.23456789abcdep-3);
  ASSERT_NE(table.find(5, 1, 1, true, false), nullptr);
  ASSERT_NE(table.find(2, 8, 2, true, false, true), nullptr);
  EXPECT_EQ(table.find(2, 2, 8, true, false, true), nullptr);
  // text() writes what the build turns back into rows.
  EXPECT_NE(table.text().find("9\t0\t5\t0\t0\t0\tD\t0x1.23456789abcdep-3\t"), std::string::npos);

  // Each damage to the pair's double drops the pair, and only it.
  struct Damage {
    const char* name;
    OpeningRow row;
  };
  const Damage damages[] = {
      {"no such move", {5, 1, 1, 1, 0, 0, 'X', -1, 0.3}},
      {"no such up value", {10, 1, 1, 1, 0, 0, 'D', -1, 0.3}},
      {"a flag that is neither", {5, 1, 1, 1, 2, 0, 'D', -1, 0.3}},
      {"a move left out", {5, 1, 1, 1, 0, 0, 'P', 0.1, 0.6}},
  };
  for (const Damage& d : damages) {
    std::vector<OpeningRow> rows = good;
    rows[5] = d.row;
    const OpeningTable t = OpeningTable::fromRows(rows);
    EXPECT_EQ(t.find(5, 1, 1, true, false), nullptr) << d.name;
    EXPECT_NE(t.find(9, 0, 5, false, false), nullptr) << d.name;
    EXPECT_NE(t.find(2, 8, 2, true, false, true), nullptr) << d.name;
  }
  EXPECT_TRUE(OpeningTable::fromRows({}).empty());
}

}  // namespace
}  // namespace games::blackjack
