// The best hold of every deal by inclusion and exclusion: the published
// 99.54% of 9/6 Jacks or Better set up through the same tables, a hold
// counted by hand, and a seeded run of the machine's own cards.
#include <gtest/gtest.h>

#include "support/odds_tally.h"
#include "support/poker_odds.h"

#include "games/poker/hand.h"
#include "games/videopoker/jacks_or_better.h"
#include "games/videopoker/odds.h"

namespace games::videopoker {
namespace {

// The usual machine: the ace also low (A-2-3-4-5 a straight), four of a
// kind 25 and the royal 800 for each credit of a full bet.
int standardCode(const Hand& hand) {
  const int code = handCode(hand);
  if (poker::sortedValues(hand) != std::array<int, 5>{2, 3, 4, 5, 14}) return code;
  return testing_support::better(code, poker::sameSuit(hand) ? kStraightFlush : kStraight);
}

TEST(VideoPokerOdds, NineSixJacksOrBetterReturnsThePublished99Point54) {
  const testing_support::PayTableWith<9> nineSix(kPayRows, {800, 50, 25, 9, 6, 4, 3, 2, 1});
  const poker::MachineOdds best = poker::DrawTables(standardCode, nineSix.table).bestPlay();
  EXPECT_NEAR(best.rtp, 0.995439, 5e-6);
  EXPECT_NEAR(best.hitFrequency, 0.4545, 5e-4);
  EXPECT_EQ(best.deals, 134459);
}

TEST(VideoPokerOdds, HoldsAreValuedOverTheFortySevenUnseenCards) {
  const poker::DrawTables tables(poker::codeOf(kRules), kPayTable);
  // SA SK SQ SJ S9: four to the royal draw one card of 47: the ten of spades
  // (250), seven more spades (6), three other tens (4), twelve pairs (1).
  const auto holds = tables.holds({1, 13, 12, 11, 9});
  ASSERT_EQ(holds.size(), 32u);
  EXPECT_EQ(holds[0].held, (std::array<bool, 5>{true, true, true, true, false}));
  EXPECT_NEAR(holds[0].value, (250 + 7 * 6 + 3 * 4 + 12) / 47.0, 1e-12);
  EXPECT_NEAR(holds[0].hit, 23 / 47.0, 1e-12);
  // Standing pat on the flush pays 6 for certain.
  EXPECT_NEAR(holds[1].value, 6, 1e-12);
  for (std::size_t i = 1; i < holds.size(); ++i) EXPECT_GE(holds[i - 1].value, holds[i].value);
}

TEST(VideoPokerOdds, ASeededRunOfTheMachinesCardsAgreesWithTheBestPlay) {
  const poker::DrawTables tables(poker::codeOf(kRules), kPayTable);
  const double exact = tables.bestPlay().rtp;
  const auto paid =
      testing_support::playBestHolds<testing_support::Tally>(kRules, tables, 100000, 17);
  EXPECT_TRUE(paid.covers(exact)) << paid.mean() << " vs " << exact;
}

}  // namespace
}  // namespace games::videopoker
