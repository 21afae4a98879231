// The drawing rules and the settlement of the Baccarat table: a table of
// rounds, card by card, with this table's own two rules among them.
#include "games/baccarat/rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/baccarat/cards.h"
#include "support/card_numbers.h"

namespace {

using namespace games::baccarat;

// Follows a round from card numbers to money, one stage per test. Card numbers 1 to 52 are looked
// up as point values, totals keep only their last digit, and decide turns six numbers into draws,
// totals and a winner, from which payment works out the amount returned. The expected results are
// written out by hand, and bankerDraws is also tried alone on every pair of banker total and
// third-card value. The last test covers the source of the cards: thirteen distinct numbers, of
// which roundOf takes the first six.
TEST(BaccaratCards, TheTableRunsSuitBySuitWithPointValues) {
  const auto& t = cardTable();
  EXPECT_EQ(t[0].name, "s1");
  EXPECT_EQ(t[0].symbol, "spade");
  EXPECT_EQ(t[0].value, 1);
  // The array starts at 0 and the thirteen spades come first, so index 13 + 8 = 21 is the ninth
  // heart.
  EXPECT_EQ(t[13 + 8].name, "h9");
  EXPECT_EQ(t[13 + 8].value, 9);
  EXPECT_EQ(cardByNumber(C(10)).value, 0);
  EXPECT_EQ(cardByNumber(D(13)).name, "d13");
  EXPECT_EQ(cardByNumber(D(13)).symbol, "diamond");
  EXPECT_EQ(cardByNumber(D(13)).image, "images/d13.png");
  EXPECT_EQ(cardByNumber(D(11)).value, 0);
  // Card numbers start at 1 although the array starts at 0; the numbers just outside 1 to 52 throw
  // instead of reading beyond the table.
  EXPECT_THROW(cardByNumber(0), std::out_of_range);
  EXPECT_THROW(cardByNumber(53), std::out_of_range);
}

TEST(BaccaratRules, TotalsCountModuloTen) {
  // Only the last digit counts: 7 + 8 = 15 gives 5, and 5 + 5 = 10 falls to 0.
  EXPECT_EQ(total(7, 8), 5);
  EXPECT_EQ(total(5, 5), 0);
  EXPECT_EQ(total(9, 0), 9);
}

// The banker's third-card rule against a player who drew, row by row: the
// third-card values on which the banker draws.
TEST(BaccaratRules, TheBankersThirdCardRows) {
  // The row is the banker's total, and each digit in it is a third-card value on which the banker
  // draws. Row 3 leaves out only the 8; rows 7 to 9 are empty, so nothing is found there and the
  // banker has to stand.
  const std::string draws[10] = {"0123456789", "0123456789", "0123456789", "012345679", "234567",
                                 "4567",       "67",         "",           "",          ""};
  for (int b = 0; b <= 9; ++b) {
    for (int v = 0; v <= 9; ++v) {
      // The value is turned into its digit for the search: banker 6 with a third card 7 finds '7'
      // in "67" and expects a draw, while a 5 is not found and expects a stand.
      const bool expected = draws[b].find(static_cast<char>('0' + v)) != std::string::npos;
      EXPECT_EQ(bankerDraws(b, v), expected) << "banker " << b << ", third card " << v;
    }
  }
}

struct RoundCase {
  const char* what;
  RoundCards cards;  // player 1, 2; banker 1, 2; player's third; banker's third
  // In the rounds below the banker draws only where the player drew; once the player stands, the
  // banker stands too, even on 0.
  bool playerDrew, bankerDrew;
  // Totals after any third card. In the round that wraps, the banker's 2 + 4 + 5 = 11 counts as 1
  // and loses to the player's 0 + 0 + 7 = 7.
  int playertotal, bankertotal;
  Winner winner;
};

// Spare cards fill the third-card places that the round does not reach.
const RoundCase kRounds[] = {
    {"player 9 stands at once",
     {S(9), S(13), H(2), H(3), C(7), C(8)},
     false,
     false,
     9,
     5,
     Winner::Player},
    {"player 6 against banker 3: the banker does not draw",
     {S(1), S(5), H(3), H(13), C(7), C(8)},
     false,
     false,
     6,
     3,
     Winner::Player},
    {"player 7 against banker 0: the banker never draws against a standing player",
     {S(3), S(4), H(10), H(12), C(9), C(8)},
     false,
     false,
     7,
     0,
     Winner::Player},
    {"player 6 against banker 5",
     {S(2), S(4), H(1), H(4), C(9), C(8)},
     false,
     false,
     6,
     5,
     Winner::Player},
    {"7 against 7 ties", {S(3), S(4), H(2), H(5), C(9), C(8)}, false, false, 7, 7, Winner::Tie},
    {"8 against 9: the banker's natural wins",
     {S(3), S(5), H(4), H(5), C(9), C(8)},
     false,
     false,
     8,
     9,
     Winner::Banker},
    {"player 2 draws against banker 9; a 7 ties",
     {S(1), H(1), C(4), D(5), S(7), S(8)},
     true,
     false,
     9,
     9,
     Winner::Tie},
    {"player 2 draws against banker 9; a 3 loses",
     {S(1), H(1), C(4), D(5), S(3), S(8)},
     true,
     false,
     5,
     9,
     Winner::Banker},
    {"a banker's 8 does not stop the player, who wins with a 9",
     {S(13), S(12), H(3), H(5), C(9), C(8)},
     true,
     false,
     9,
     8,
     Winner::Player},
    {"banker 0 draws whatever comes",
     {S(2), S(3), H(10), H(11), C(8), C(6)},
     true,
     true,
     3,
     6,
     Winner::Banker},
    {"banker 2 draws on a third card 9",
     {S(1), S(4), H(1), C(1), D(9), C(3)},
     true,
     true,
     4,
     5,
     Winner::Banker},
    {"banker 3 draws on a 9",
     {S(1), H(1), H(3), H(10), C(9), C(5)},
     true,
     true,
     1,
     8,
     Winner::Banker},
    {"banker 3 stands on an 8",
     {S(1), H(1), C(3), D(10), S(8), S(5)},
     true,
     false,
     0,
     3,
     Winner::Banker},
    {"banker 4 draws on a 2",
     {S(5), S(10), H(4), H(13), C(2), C(4)},
     true,
     true,
     7,
     8,
     Winner::Banker},
    {"banker 4 stands on a 1",
     {S(5), S(10), H(4), H(13), C(1), C(4)},
     true,
     false,
     6,
     4,
     Winner::Player},
    {"banker 5 draws on a 4",
     {S(1), S(10), H(2), H(3), C(4), D(4)},
     true,
     true,
     5,
     9,
     Winner::Banker},
    {"banker 5 stands on a 3",
     {S(1), S(10), H(2), H(3), C(3), C(4)},
     true,
     false,
     4,
     5,
     Winner::Banker},
    {"banker 6 draws on a 6",
     {S(13), S(10), H(2), H(4), C(6), C(1)},
     true,
     true,
     6,
     7,
     Winner::Banker},
    {"banker 6 draws on a 7 and wraps past 9",
     {S(13), S(10), H(2), H(4), C(7), C(5)},
     true,
     true,
     7,
     1,
     Winner::Player},
    {"banker 6 stands on a 5",
     {S(13), S(10), H(2), H(4), C(5), C(1)},
     true,
     false,
     5,
     6,
     Winner::Banker},
    {"banker 7 stands on a 6",
     {S(13), S(10), H(3), H(4), C(6), C(1)},
     true,
     false,
     6,
     7,
     Winner::Banker},
};

TEST(BaccaratRules, RoundsAreDecidedByTheTablesDrawingRules) {
  for (const RoundCase& c : kRounds) {
    const Decision d = decide(c.cards);
    EXPECT_EQ(d.playerDrew, c.playerDrew) << c.what;
    EXPECT_EQ(d.bankerDrew, c.bankerDrew) << c.what;
    EXPECT_EQ(d.playertotal, c.playertotal) << c.what;
    EXPECT_EQ(d.bankertotal, c.bankertotal) << c.what;
    EXPECT_EQ(d.winner, c.winner) << c.what;
    // A third-card value is compared only when the card was drawn; otherwise its place holds a
    // spare card with no part in the result.
    if (d.playerDrew) {
      EXPECT_EQ(d.card3value, cardByNumber(c.cards[4]).value) << c.what;
    }
    if (d.bankerDrew) {
      EXPECT_EQ(d.card4value, cardByNumber(c.cards[5]).value) << c.what;
    }
  }
}

TEST(BaccaratRules, TheSettlementPaysTheWinningSpot) {
  struct Case {
    Stakes stakes;
    Winner winner;
    // The whole amount handed back, stake included: 25 on the winning banker returns 50, a gain of
    // 25.
    int paid;
  };
  const Case cases[] = {
      {{0, 25, 0}, Winner::Banker, 50},    // even money, no commission
      {{0, 0, 5}, Winner::Tie, 45},        // nine times the tie stake
      {{50, 25, 0}, Winner::Player, 100},  // the banker's 25 is lost
      {{10, 20, 0}, Winner::Tie, 0},       // a tie keeps the player's and banker's stakes
      {{10, 20, 5}, Winner::Tie, 45},     {{10, 0, 5}, Winner::Banker, 0},
      {{0, 0, 0}, Winner::Player, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(payment(c.stakes, c.winner), c.paid)
        << c.stakes.playerStake << "/" << c.stakes.bankerStake << "/" << c.stakes.tieStake;
  }
}

TEST(BaccaratRules, ThirteenDistinctCardsAreDrawnAndRepeatsDrawnAgain) {
  // Fifteen scripted draws yield thirteen cards: the second 5 and the second 7 are skipped, and
  // the rest keep the order in which they came.
  engine::ScriptedRandom r{5, 5, 7, 52, 7, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12};
  const auto drawn = randomized(r);
  const std::array<int, 13> expected{5, 7, 52, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12};
  EXPECT_EQ(drawn, expected);
  // The first six cards make the round, in the order drawn, so a change of order would deal cards
  // to the wrong side.
  EXPECT_EQ(roundOf(drawn), (RoundCards{5, 7, 52, 1, 2, 3}));

  // A generator stuck on one number still gives thirteen distinct cards.
  engine::ScriptedRandom stuck;
  const auto fallback = randomized(stuck);
  // A set drops repeats, so a size of 13 shows that no two cards are equal.
  EXPECT_EQ(std::set<int>(fallback.begin(), fallback.end()).size(), 13u);

  engine::SharedRandom shared(42);
  for (int round = 0; round < 50; ++round) {
    const auto cards = randomized(shared);
    std::set<int> seen(cards.begin(), cards.end());
    EXPECT_EQ(seen.size(), 13u);
    // The set is sorted, so its smallest and largest members bound all thirteen cards to 1 to 52.
    EXPECT_GE(*seen.begin(), 1);
    EXPECT_LE(*seen.rbegin(), 52);
  }
}

}  // namespace
