// Jacks or Better: the card table, the rank counting, the evaluator in its
// order of tests and the cards that make each hand.
#include <gtest/gtest.h>

#include "support/card_numbers.h"

#include <string>

#include "games/poker/cards.h"
#include "games/poker/hand.h"
#include "games/videopoker/jacks_or_better.h"

namespace games::videopoker {
namespace {

using poker::Hand;

// Card numbers run from 1 to 52 and the table from 0, so card n sits at n - 1: spades, hearts,
// clubs, diamonds, each from ace to king. An ace comes first in its suit but has the value 14.
// Numbers just outside the range throw instead of reading past the table.
TEST(PokerCards, TheTableNamesEveryCardAndCountsTheAceHigh) {
  const auto& table = poker::cardTable();
  EXPECT_EQ(table[0].name, "SA");
  EXPECT_EQ(table[0].value, 14);
  EXPECT_EQ(table[0].symbol, "spade");
  EXPECT_EQ(table[9].name, "S10");
  EXPECT_EQ(table[23].name, "HJ");
  EXPECT_EQ(table[23].value, 11);
  EXPECT_EQ(table[27].name, "C2");
  EXPECT_EQ(table[27].value, 2);
  EXPECT_EQ(table[51].name, "DK");
  EXPECT_EQ(table[51].symbol, "diamond");
  EXPECT_EQ(poker::faceImage(S(1)), "VideoPoker/images/s1.png");
  EXPECT_EQ(poker::faceImage(S(10)), "VideoPoker/images/s10.png");
  EXPECT_EQ(poker::faceImage(D(13)), "VideoPoker/images/d13.png");
  EXPECT_THROW(poker::card(0), std::out_of_range);
  EXPECT_THROW(poker::card(53), std::out_of_range);
}

// A count stands where its rank first appears, and later cards of that rank keep 1. In the first
// hand the nines at positions 2 and 4 give 2 and 1, so a pair shows as a single 2, and the full
// house below as one 3 and one 2.
TEST(PokerCards, TheFirstCardOfEachRankCountsItsRank) {
  EXPECT_EQ(poker::countRanks({S(3), H(9), C(5), D(9), S(7)}), (poker::RankCounts{1, 2, 1, 1, 1}));
  EXPECT_EQ(poker::countRanks({S(13), H(4), C(13), D(4), H(13)}),
            (poker::RankCounts{3, 2, 1, 1, 1}));
  EXPECT_EQ(poker::countRanks({S(5), H(5), C(5), D(5), H(5 + 1)}),
            (poker::RankCounts{4, 1, 1, 1, 1}));
}

// One hand with the code it must get; the words are printed when the check fails. A plain 1 is the
// code of a hand that pays nothing.
struct Case {
  const char* what;
  Hand hand;
  int code;
};

// Each Case runs as a test of its own, so one wrong code does not hide the others.
class Evaluator : public ::testing::TestWithParam<Case> {};

TEST_P(Evaluator, GivesTheHandCode) {
  EXPECT_EQ(handCode(GetParam().hand), GetParam().code) << GetParam().what;
}

// Many hands pass several tests and the best one has to win: a royal flush is also a straight and
// a flush, and a full house contains three of a kind. With the ace at 14 the wheel sorts as 2, 3,
// 4, 5, 14, which is no run. Tens and jacks mark the edge where a pair begins to pay.
INSTANTIATE_TEST_SUITE_P(
    JacksOrBetter, Evaluator,
    ::testing::Values(
        Case{"the wheel of mixed suits is no straight", {S(1), H(2), C(3), D(4), S(5)}, 1},
        Case{"the suited wheel is a flush only", {H(1), H(2), H(3), H(4), H(5)}, kFlush},
        Case{"ten to ace of mixed suits", {S(10), H(11), C(12), D(13), S(1)}, kStraight},
        Case{"ten to ace in one suit, in any order",
             {C(13), C(1), C(10), C(12), C(11)},
             kRoyalFlush},
        Case{"nine to king in one suit", {D(9), D(10), D(11), D(12), D(13)}, kStraightFlush},
        Case{"a low straight flush", {S(2), S(3), S(4), S(5), S(6)}, kStraightFlush},
        Case{"four of a kind", {S(7), H(7), C(7), D(7), S(2)}, kFourOfAKind},
        Case{"three of a kind and a low pair", {S(2), H(9), C(2), D(9), H(2)}, kFullHouse},
        Case{"a flush", {H(2), H(9), H(4), H(11), H(13)}, kFlush},
        Case{"a straight in the middle", {S(6), H(7), C(8), D(9), S(10)}, kStraight},
        Case{"three of a kind", {S(4), H(4), C(4), D(9), S(13)}, kThreeOfAKind},
        Case{"two pair of jacks and queens", {S(11), H(11), C(12), D(12), S(2)}, kTwoPair},
        Case{"two low pairs", {S(3), H(3), C(5), D(5), S(13)}, kTwoPair},
        Case{"a pair of tens pays nothing", {S(10), H(10), C(2), D(5), S(7)}, 1},
        Case{"a pair of jacks", {S(3), H(11), C(2), D(11), S(7)}, kJacksOrBetter},
        Case{"a pair of kings", {S(13), H(3), C(2), D(8), D(13)}, kJacksOrBetter},
        Case{"a pair of aces", {S(1), H(1), C(2), D(8), D(6)}, kJacksOrBetter},
        Case{"nothing", {S(1), H(3), C(6), D(8), D(11)}, 1}));

// The multiplier is for each credit staked, and the no-win code gives 0. The tally is the store
// key that counts such wins. The texts are compared by content, since comparing the pointers would
// say nothing about the words.
TEST(JacksOrBetterPayTable, PaysItsMultipliersWithItsTexts) {
  EXPECT_EQ(kPayTable.multiplier(kRoyalFlush), 250);
  EXPECT_EQ(kPayTable.multiplier(kJacksOrBetter), 1);
  EXPECT_EQ(kPayTable.multiplier(1), 0);
  EXPECT_STREQ(kPayTable.find(kFourOfAKind)->line1, "You won Four of a kind");
  EXPECT_STREQ(kPayTable.find(kFourOfAKind)->line2, "Rare win");
  EXPECT_STREQ(kPayTable.find(kJacksOrBetter)->line1, "Pair of jacks or better");
  EXPECT_STREQ(kPayTable.find(kTwoPair)->tally, "tp");
  EXPECT_STREQ(kPayTable.noWinLine1, "Not a winning hand");
}

// The mask follows the cards as they lie in the hand, not in sorted order. Later copies of a
// paying rank are marked too, although countRanks leaves them at 1, and side cards stay false. In
// the last hand the jacks at positions 2 and 4 are marked.
TEST(JacksOrBetterPulse, TheCardsThatMakeTheHand) {
  using Mask = std::array<bool, 5>;
  const Hand full{S(2), H(9), C(2), D(9), H(2)};
  EXPECT_EQ(winningCards(full, kFullHouse), (Mask{true, true, true, true, true}));
  const Hand four{S(7), H(3), C(7), D(7), H(7)};
  EXPECT_EQ(winningCards(four, kFourOfAKind), (Mask{true, false, true, true, true}));
  const Hand three{S(4), H(4), C(9), D(4), S(13)};
  EXPECT_EQ(winningCards(three, kThreeOfAKind), (Mask{true, true, false, true, false}));
  const Hand twoPair{S(11), H(2), C(12), D(12), S(11)};
  EXPECT_EQ(winningCards(twoPair, kTwoPair), (Mask{true, false, true, true, true}));
  const Hand pair{S(3), H(11), C(2), D(11), S(7)};
  EXPECT_EQ(winningCards(pair, kJacksOrBetter), (Mask{false, true, false, true, false}));
}

}  // namespace
}  // namespace games::videopoker
