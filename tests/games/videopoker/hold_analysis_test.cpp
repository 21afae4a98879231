// The coach's analysis of one hand against the tables' valuation of every
// hold, and the advice it gives.
#include "games/poker/hold_analysis.h"

#include <gtest/gtest.h>

#include <random>

#include "games/poker/coach_advice.h"
#include "games/videopoker/jacks_or_better.h"
#include "support/hold_checks.h"

namespace games::videopoker {
namespace {

poker::Hand parse(const char* text) {
  std::string error;
  auto hand = poker::parseHand(text, error);
  EXPECT_TRUE(hand) << error;
  return hand.value_or(poker::Hand{1, 2, 3, 4, 5});
}

const poker::DrawTables& tables() {
  static const poker::DrawTables t(poker::codeOf(kRules), kPayTable);
  return t;
}

void expectSameHolds(const poker::Hand& hand) {
  testing_support::expectSameHolds(kRules, tables(), hand);
}

// One test: the tables behind both checks take seconds to build.
TEST(VideoPokerCoach, CountsEveryHoldAsTheTablesDoAndAdvisesTheirBest) {
  std::mt19937 gen(30);
  for (int n = 0; n < 60; ++n) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), gen);
    poker::Hand hand{deck[0], deck[1], deck[2], deck[3], deck[4]};
    SCOPED_TRACE(testing::Message() << "hand " << n);
    expectSameHolds(hand);
  }

  struct Case {
    const char* hand;
    const char* advice;
  };
  const Case cases[] = {
      // A pat royal flush.
      {"SA SK SQ SJ S10", "HOLD SA SK SQ SJ S10 \xC2\xB7 250.00"},
      // Four to the royal breaks the paying pair of aces.
      {"SA SK SQ SJ HA", "HOLD SA SK SQ SJ \xC2\xB7 6.83"},
      // Four to the royal breaks a made flush too.
      {"HA HK HQ HJ H3", "HOLD HA HK HQ HJ \xC2\xB7 6.72"},
      // A low pair before three high cards.
      {"C5 D5 SK HQ DJ", "HOLD C5 D5 \xC2\xB7 0.81"},
      // Nothing worth keeping.
      {"S2 H7 C9 D4 S3", "HOLD NOTHING \xC2\xB7 0.36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    const poker::Hand hand = parse(c.hand);
    expectSameHolds(hand);
    const auto holds = poker::analyseHolds(kRules, hand);
    EXPECT_EQ(poker::holdAdvice(hand, holds.front()), c.advice);
    EXPECT_EQ(holds.front().held, tables().holds(hand).front().held);
  }
}

TEST(VideoPokerCoach, AfterTheDrawSetsTheBestAgainstThePlayersHold) {
  const poker::Hand hand = parse("SA SK SQ SJ HA");
  const auto holds = poker::analyseHolds(kRules, hand);
  const std::array<bool, 5> pair{true, false, false, false, true};
  EXPECT_FALSE(poker::isBestPlay(holds, pair));
  EXPECT_TRUE(poker::isBestPlay(holds, holds.front().held));
  EXPECT_EQ(poker::drawVerdict(hand, holds.front(), poker::holdOf(holds, pair)),
            "BEST HOLD SA SK SQ SJ \xC2\xB7 6.83 \xC2\xB7 YOURS 1.52");
}

}  // namespace
}  // namespace games::videopoker
