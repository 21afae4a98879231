// Deuces Wild's best hold of every deal: the published 100.76% of the
// full-pay machine set up through the same tables, the double-up with its
// deuce rule, and a seeded run of the machine's own cards.
#include <gtest/gtest.h>

#include "support/odds_tally.h"
#include "support/poker_odds.h"

#include <algorithm>
#include <vector>

#include "games/deuceswild/deuces_wild.h"
#include "games/deuceswild/odds.h"

namespace games::deuceswild {
namespace {

// The usual machine: the deuces join any group, so every deuce with natural
// cards of one value is five of a kind; and they fill any straight, the ace
// also counting low, so natural cards all different within five ranks make
// a straight.
int standardCode(const Hand& hand) {
  std::vector<int> high, low;
  for (int c : hand) {
    const int v = poker::valueOf(c);
    if (v == 2) continue;
    high.push_back(v);
    low.push_back(v == 14 ? 1 : v);
  }
  std::sort(high.begin(), high.end());
  std::sort(low.begin(), low.end());
  int code = handCode(hand);
  if (high.size() < 5 && high.front() == high.back() && code != kFourDeuces) {
    code = testing_support::better(code, kFiveOfAKind);
  }
  const bool different = std::adjacent_find(high.begin(), high.end()) == high.end();
  const bool within = high.back() - high.front() <= 4 || low.back() - low.front() <= 4;
  if (different && within) {
    code = testing_support::better(code, suited(hand) ? kStraightFlush : kStraight);
  }
  return code;
}

TEST(DeucesWildOdds, FullPayDeucesWildReturnsThePublished100Point76) {
  const testing_support::PayTableWith<10> fullPay(kPayRows, {800, 200, 25, 15, 9, 5, 3, 2, 2, 1});
  const poker::MachineOdds best = poker::DrawTables(standardCode, fullPay.table).bestPlay();
  EXPECT_NEAR(best.rtp, 1.007619, 5e-6);
}

TEST(DeucesWildOdds, TheDoubleUpsDeuceBeatsEveryDealersCard) {
  const odds::BetOdds plain = poker::doubleUpRound(false);
  const odds::BetOdds wild = poker::doubleUpRound(true);
  EXPECT_GT(wild.rtp, plain.rtp);
  EXPECT_GT(wild.hitFrequency, plain.hitFrequency);
  EXPECT_LE(wild.hitFrequency, 1);
}

TEST(DeucesWildOdds, ASeededRunOfTheMachinesCardsAgreesWithTheBestPlay) {
  const poker::DrawTables tables(poker::codeOf(kRules), kPayTable);
  const double exact = tables.bestPlay().rtp;
  const auto paid =
      testing_support::playBestHolds<testing_support::Tally>(kRules, tables, 300000, 23);
  EXPECT_TRUE(paid.covers(exact)) << paid.mean() << " vs " << exact;
}

}  // namespace
}  // namespace games::deuceswild
