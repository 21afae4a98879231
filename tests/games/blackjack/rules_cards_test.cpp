/*
 * Checks the parts of blackjack that need no table: the 52 card entries, the shuffle, the deck,
 * hand totals and the text of amounts. Recording and scripted random sources make the shuffle's
 * picks predictable, so its order can be compared card by card. Known orders come from
 * stackedDeck, which puts the named cards first and the rest after them in ascending order; with
 * no names it gives 1 to 52.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "games/blackjack/deck.h"
#include "games/blackjack/rules_amount.h"
#include "games/blackjack/rules_hand.h"

namespace games::blackjack {
namespace {

// Remembers the ranges the shuffle asks for and answers with the low end.
class RangeRecorder final : public engine::Random {
 public:
  void seed(std::uint64_t) override {}
  int range(int lo, int hi) override {
    asked.emplace_back(lo, hi);
    // The low end is a legal answer for each range asked, so the shuffle runs to its end on it.
    return lo;
  }
  std::vector<std::pair<int, int>> asked;
};

TEST(BlackjackCards, TableEntries) {
  struct Row {
    int number;
    const char* name;
    const char* symbol;
    int value;
    const char* image;
  };
  const Row rows[] = {
      {1, "A", "spade", 11, "images/s1.png"},    {2, "2", "spade", 2, "images/s2.png"},
      {10, "10", "spade", 10, "images/s10.png"}, {11, "J", "spade", 10, "images/s11.png"},
      {13, "K", "spade", 10, "images/s13.png"},  {14, "A", "heart", 11, "images/h1.png"},
      {25, "Q", "heart", 10, "images/h12.png"},  {27, "A", "club", 11, "images/c1.png"},
      {40, "A", "diamond", 11, "images/d1.png"}, {52, "K", "diamond", 10, "images/d13.png"},
  };
  for (const Row& r : rows) {
    const Card& c = cardByNumber(r.number);
    EXPECT_EQ(c.number, r.number);
    EXPECT_EQ(c.name, r.name) << r.number;
    EXPECT_EQ(c.symbol, r.symbol) << r.number;
    EXPECT_EQ(c.value, r.value) << r.number;
    EXPECT_EQ(c.image, r.image) << r.number;
    EXPECT_EQ(cardImage(r.number), r.image);
  }
  // Four suits of 1 (ace as 1) .. 10, 10, 10, 10.
  const int sum = std::accumulate(cardTable().begin(), cardTable().end(), 0,
                                  [](int s, const Card& c) { return s + c.value; });
  // Per suit the ace counts 11, the cards 2 to 10 add 54 and the three faces add 30: 95 a suit,
  // 380 in all.
  EXPECT_EQ(sum, 4 * (11 + 54 + 30));
  EXPECT_THROW(cardByNumber(0), std::out_of_range);
  EXPECT_THROW(cardByNumber(53), std::out_of_range);
}

TEST(BlackjackCards, ShuffleDrawsFromTheCardsLeft) {
  RangeRecorder rec;
  const std::vector<int> order = shuffle(rec);
  ASSERT_EQ(rec.asked.size(), 52u);
  // A pick is a position among the cards left, counted from 1, so the upper bound falls from 52 to
  // 1 as cards leave.
  for (int i = 0; i < 52; ++i) EXPECT_EQ(rec.asked[i], std::make_pair(1, 52 - i));
  // Always the first card left: table order.
  EXPECT_EQ(order, stackedDeck({}));

  // Entry 52 first, then the 2nd of those left (card 2), then card 1.
  engine::ScriptedRandom scripted{52, 2, 1};
  const std::vector<int> picked = shuffle(scripted);
  EXPECT_EQ(std::vector<int>(picked.begin(), picked.begin() + 4), (std::vector<int>{52, 2, 1, 3}));

  engine::SharedRandom real(7);
  std::vector<int> sorted = shuffle(real);
  std::sort(sorted.begin(), sorted.end());
  // Sorting back to 1 to 52 shows that a real shuffle loses and repeats no card.
  EXPECT_EQ(sorted, stackedDeck({}));
}

TEST(BlackjackCards, DeckTakesCardsInOrderAndRejectsBadOrders) {
  Deck deck(stackedDeck({40, 3}));
  EXPECT_EQ(deck.deckIndex(), 0);
  EXPECT_EQ(deck.createObject().number, 40);
  EXPECT_EQ(deck.createObject().number, 3);
  EXPECT_EQ(deck.createObject().number, 1);
  EXPECT_EQ(deck.deckIndex(), 3);
  while (deck.remaining() > 0) deck.createObject();
  EXPECT_THROW(deck.createObject(), std::out_of_range);

  std::vector<int> duplicate = stackedDeck({});
  // Still 52 entries, but card 1 is there twice and card 2 is gone, so a check of the length alone
  // would accept it.
  duplicate[1] = 1;
  for (const std::vector<int>& bad :
       {std::vector<int>{1, 2, 3}, duplicate, std::vector<int>(52, 0)}) {
    EXPECT_THROW(Deck{bad}, std::invalid_argument);
  }
}

TEST(BlackjackCards, HandTotalsCountOneAceSoftWhenItFits) {
  struct Row {
    std::vector<int> cards;
    int total;
  };
  // Spades: 1 ace .. 13 king.
  const Row rows[] = {
      {{1, 6}, 17},  {{1, 6, 10}, 17},      {{1, 14}, 12},  {{1, 14, 9}, 21},    {{13, 12, 2}, 22},
      {{1, 13}, 21}, {{1, 14, 27, 40}, 14}, {{10, 11}, 20}, {{1, 5, 14, 4}, 21}, {{}, 0},
  };
  // An ace enters as 11 and drops to 1 while the total is over 21: ace, ace, 9 is 31, then 21.
  // Four aces go from 44 to 14.
  for (const Row& r : rows) {
    Hand hand;
    for (int n : r.cards) hand.push_back(cardByNumber(n));
    EXPECT_EQ(getCardValue(hand), r.total) << ::testing::PrintToString(r.cards);
    EXPECT_EQ(isBust(hand), r.total > 21);
  }
  // The ace may come first or second. Two aces make 12, so they are no natural.
  EXPECT_TRUE(isNatural(cardByNumber(1), cardByNumber(12)));
  EXPECT_TRUE(isNatural(cardByNumber(23), cardByNumber(40)));
  EXPECT_FALSE(isNatural(cardByNumber(1), cardByNumber(14)));
  EXPECT_FALSE(isNatural(cardByNumber(10), cardByNumber(9)));
}

TEST(BlackjackCards, AmountsInShortestForm) {
  const std::pair<double, const char*> rows[] = {
      {5000, "5000"}, {62.5, "62.5"},    {0, "0"},         {-0.0, "0"},  {12.5, "12.5"},
      {-10, "-10"},   {1e7, "10000000"}, {137.5, "137.5"}, {0.5, "0.5"},
  };
  // Negative zero must lose its sign, and 1e7 must come out without an exponent.
  for (const auto& [amount, text] : rows) EXPECT_EQ(formatAmount(amount), text) << amount;
  EXPECT_EQ(formatAmount(std::numeric_limits<double>::quiet_NaN()), "0");
}

}  // namespace
}  // namespace games::blackjack
