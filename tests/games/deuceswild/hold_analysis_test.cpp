// The coach's analysis of one Deuces Wild hand against the tables' valuation
// of every hold: the deuces' suits never count, and the advice follows.
#include "games/poker/hold_analysis.h"

#include <gtest/gtest.h>

#include <random>

#include "games/deuceswild/deuces_wild.h"
#include "games/poker/coach_advice.h"
#include "support/hold_checks.h"

namespace games::deuceswild {
namespace {

const poker::DrawTables& tables() {
  static const poker::DrawTables t(poker::codeOf(kRules), kPayTable);
  return t;
}

void expectSameHolds(const poker::Hand& hand) {
  testing_support::expectSameHolds(kRules, tables(), hand);
}

// One test: the tables behind both checks take seconds to build.
TEST(DeucesWildCoach, CountsEveryHoldAsTheTablesDoAndAdvisesTheirBest) {
  std::mt19937 gen(9);
  for (int n = 0; n < 60; ++n) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), gen);
    // Every third hand is dealt one to four deuces, the cases that count.
    const int deuces = n % 3 == 0 ? 1 + n / 3 % 4 : 0;
    const int twos[] = {2, 15, 28, 41};
    std::erase_if(deck, [](int c) { return poker::valueOf(c) == 2; });
    poker::Hand hand{};
    for (int p = 0; p < 5; ++p) hand[p] = p < deuces ? twos[(p + n) % 4] : deck[p];
    std::shuffle(hand.begin(), hand.end(), gen);
    SCOPED_TRACE(testing::Message() << "hand " << n);
    expectSameHolds(hand);
  }

  struct Case {
    const char* hand;
    const char* advice;
  };
  const Case cases[] = {
      // Four to the natural royal breaks the straight it makes.
      {"HK HQ HJ H10 S9", "HOLD HK HQ HJ H10 \xC2\xB7 11.00"},
      // Four deuces pay 50 whatever the fifth card: the tie goes to the
      // smaller hold, as in the tables.
      {"S2 H2 C2 D2 SK", "HOLD S2 H2 C2 D2 \xC2\xB7 50.00"},
      // One deuce alone is kept.
      {"C2 H7 S9 DJ S4", "HOLD C2 \xC2\xB7 0.98"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    std::string error;
    const poker::Hand hand = poker::parseHand(c.hand, error).value();
    expectSameHolds(hand);
    const auto holds = poker::analyseHolds(kRules, hand);
    EXPECT_EQ(poker::holdAdvice(hand, holds.front()), c.advice);
  }
}

}  // namespace
}  // namespace games::deuceswild
