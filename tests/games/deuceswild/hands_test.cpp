// Deuces Wild: the wild counts, the suit and straight rules and the
// evaluator in its order of tests, on the hands that catch the classic faults.
#include <gtest/gtest.h>

#include "support/card_numbers.h"

#include "games/deuceswild/deuces_wild.h"

namespace games::deuceswild {
namespace {

TEST(DeucesWildCounts, GroupsGainTheDeucesAtTheOtherPositions) {
  // Two deuces and three sevens: the deuces' own group counts 3, the sevens 5.
  EXPECT_EQ(countWildRanks({S(2), H(2), C(7), D(7), S(7)}), (RankCounts{3, 1, 5, 1, 1}));
  // A lone natural never gains; three deuces count 5.
  EXPECT_EQ(countWildRanks({S(2), H(2), C(2), D(9), S(13)}), (RankCounts{5, 1, 1, 1, 1}));
  // The pair of fives counts 2 plus the one deuce, so 3, stored at the position of the first five.
  // The second five and the lone deuce stay at 1.
  EXPECT_EQ(countWildRanks({S(5), H(2), C(5), D(9), S(13)}), (RankCounts{3, 1, 1, 1, 1}));
}

// The deuces' printed suits are ignored, so only the natural cards decide. Clubs and spades deuces
// pass with three hearts, but a single diamond among the naturals breaks the suit.
TEST(DeucesWildSuits, EveryDeuceTakesTheNaturalCardsSuit) {
  EXPECT_TRUE(suited({C(2), H(10), H(11), S(2), H(13)}));
  EXPECT_FALSE(suited({C(2), H(10), D(11), S(2), H(13)}));
}

struct Case {
  // Printed when the case fails, as the hand itself isn't spelled out in the message.
  const char* what;
  Hand hand;
  // The expected result: a winning hand's code, or poker::kNoWin.
  int code;
};

class WildEvaluator : public ::testing::TestWithParam<Case> {};

TEST_P(WildEvaluator, GivesTheHandCode) {
  EXPECT_EQ(handCode(GetParam().hand), GetParam().code) << GetParam().what;
}

// Many of these hands fit several ranks, so they pin which one wins. Four deuces beat the royal
// and five of a kind. Two deuces with three sevens give four of a kind, although countWildRanks
// reports 5 for the sevens. Three deuces with the 4 and 6 of hearts make a straight flush, but
// with the 7 and 8 they stay four of a kind. In 5, 7, 9 the deuces fill in 6 and 8. The ace never
// counts low, so A-2-3-4-5 wins only when its naturals share a suit.
INSTANTIATE_TEST_SUITE_P(
    DeucesWild, WildEvaluator,
    ::testing::Values(
        Case{"the natural royal", {H(10), H(11), H(12), H(13), H(1)}, kRoyalFlush},
        Case{"a deuce makes a wild royal", {C(2), H(10), H(11), H(12), H(13)}, kWildRoyalFlush},
        Case{"three deuces with the jack and king",
             {S(2), H(11), C(2), H(13), D(2)},
             kWildRoyalFlush},
        Case{"four deuces and anything", {S(2), H(2), C(2), D(2), S(9)}, kFourDeuces},
        Case{"four deuces with an ace", {S(2), H(2), C(2), D(2), H(1)}, kFourDeuces},
        Case{"one deuce with four sevens", {S(2), H(7), C(7), D(7), S(7)}, kFiveOfAKind},
        Case{"two deuces with three sevens", {S(2), H(2), C(7), D(7), S(7)}, kFourOfAKind},
        Case{"three deuces with a pair of kings", {S(2), H(2), C(2), D(13), S(13)}, kFourOfAKind},
        Case{"the deuce in 2-6 of hearts", {H(2), H(3), H(4), H(5), H(6)}, kStraightFlush},
        Case{"three deuces with the 4 and 6 of hearts",
             {S(2), H(4), C(2), H(6), D(2)},
             kStraightFlush},
        Case{"three deuces with the 7 and 8 of hearts",
             {S(2), H(7), C(2), H(8), D(2)},
             kFourOfAKind},
        Case{"a deuce completing the top", {S(2), H(11), C(12), D(13), S(1)}, kStraight},
        Case{"two deuces with 5, 7, 9", {S(2), H(5), C(7), D(9), H(2)}, kStraight},
        Case{"no wheel: the ace is only high", {S(1), H(2), C(3), D(4), S(5)}, poker::kNoWin},
        Case{"the suited wheel's naturals are a flush", {S(1), H(2), S(3), S(4), S(5)}, kFlush},
        Case{"a flush the deuce cannot make straight", {H(2), H(4), H(9), H(11), H(13)}, kFlush},
        Case{"a natural straight", {S(6), H(7), C(8), D(9), S(10)}, kStraight},
        Case{"two pair with a deuce", {S(5), H(5), C(9), D(9), S(2)}, kFullHouse},
        Case{"natural two pair pays nothing", {S(5), H(5), C(9), D(9), S(13)}, poker::kNoWin},
        Case{"a pair with a deuce", {S(5), H(5), C(9), D(2), S(13)}, kThreeOfAKind},
        Case{"two deuces with three different", {S(2), H(5), C(9), D(2), S(13)}, kThreeOfAKind},
        Case{"natural three of a kind", {S(8), H(8), C(8), D(4), S(13)}, kThreeOfAKind},
        Case{"a lone deuce pays nothing", {S(2), H(5), C(8), D(11), S(13)}, poker::kNoWin}));

// Checks the number of rows and the multipliers at both ends, 400 for the natural royal and 1 for
// three of a kind.
TEST(DeucesWildPayTable, TheTenHandsFromRoyalToThreeOfAKind) {
  EXPECT_EQ(kPayTable.rows.size(), 10u);
  EXPECT_EQ(kPayTable.multiplier(kRoyalFlush), 400);
  EXPECT_EQ(kPayTable.multiplier(kThreeOfAKind), 1);
  // The tally keys for five and four of a kind differ by one letter, so both are checked to catch
  // a swap. EXPECT_STREQ compares the characters; EXPECT_EQ would compare pointers.
  EXPECT_STREQ(kPayTable.find(kFiveOfAKind)->tally, "fk");
  EXPECT_STREQ(kPayTable.find(kFourOfAKind)->tally, "fok");
  EXPECT_STREQ(kPayTable.noWinLine1, "Not good enough");
  EXPECT_STREQ(kPayTable.noWinLine2, "You lost");
}

}  // namespace
}  // namespace games::deuceswild
