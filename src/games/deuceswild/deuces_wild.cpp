/*
 * Ranks a five-card hand in which deuces stand for other cards, and hands that ranking to the
 * poker machine through kRules. Rank counts are raised by the deuces first, then evaluate combines
 * them with the suit and straight tests. The counts passed to evaluate must come from
 * countWildRanks on the same hand, as handCode does.
 */
#include "games/deuceswild/deuces_wild.h"

#include <algorithm>

#include "games/poker/ten_cards.h"

namespace games::deuceswild {

namespace {

bool isDeuce(int card) {
  return poker::valueOf(card) == 2;
}

int deuces(const Hand& hand) {
  return static_cast<int>(std::count_if(hand.begin(), hand.end(), isDeuce));
}

}  // namespace

RankCounts countWildRanks(const Hand& hand) {
  RankCounts counts = poker::countRanks(hand);
  const int d = deuces(hand);
  for (int p = 0; p < poker::kHandSize; ++p) {
    // A deuce doesn't count itself twice: in 2 2 7 9 K each deuce goes from 2 to 2 + 2 - 1 = 3,
    // three of a kind. Counts of 1 stay, so a lone deuce without a pair makes nothing.
    if (counts[p] >= 2) counts[p] += d - (isDeuce(hand[p]) ? 1 : 0);
  }
  return counts;
}

bool suited(const Hand& hand) {
  int suit = -1;
  for (int card : hand) {
    if (isDeuce(card)) continue;
    if (suit < 0) suit = poker::suitOf(card);
    if (poker::suitOf(card) != suit) return false;
  }
  return true;
}

bool wildStraight(const Hand& hand) {
  const auto s = poker::sortedValues(hand);
  if (s[0] != 2) return poker::consecutive(s);
  if (s[1] != 2) {
    // Four different naturals spanning at most 4 leave one gap or one open end for the deuce: 5 6
    // 8 9 passes, 9 - 5 = 4.
    return s[1] < s[2] && s[2] < s[3] && s[3] < s[4] && s[4] - s[1] <= 4;
  }
  // Two or more deuces: with three, the third 2 counts as the value 2.
  return s[2] < s[3] && s[3] < s[4] && s[4] - s[2] <= 4;
}

// The first match wins, so the tests must stay in falling order of pay.
int evaluate(const Hand& hand, const RankCounts& counts) {
  const auto s = poker::sortedValues(hand);
  const int d = deuces(hand);
  const bool suit = suited(hand);
  if (d == 0 && s == std::array<int, 5>{10, 11, 12, 13, 14} && suit) return kRoyalFlush;
  if (d == 4) return kFourDeuces;
  if (d >= 1 && d <= 3 && suit) {
    // The naturals are the highest 5 - d values: all different, all 10 to ace.
    bool royal = s[d] >= 10;
    // Sorted values put equal cards side by side: 2 2 10 Q A passes, 2 2 10 10 A does not.
    for (int k = d + 1; k < poker::kHandSize; ++k) royal = royal && s[k] != s[k - 1];
    if (royal) return kWildRoyalFlush;
  }
  if (d == 1 && s[1] == s[2] && s[2] == s[3] && s[3] == s[4]) return kFiveOfAKind;
  const bool straight = wildStraight(hand);
  if (straight && suit) return kStraightFlush;
  if (poker::anyAtLeast(counts, 4)) return kFourOfAKind;
  if (poker::groupWithAnother(counts, 3, 2)) return kFullHouse;
  if (suit) return kFlush;
  if (straight) return kStraight;
  if (poker::countsEqual(counts, 3) > 0) return kThreeOfAKind;
  return poker::kNoWin;
}

int handCode(const Hand& hand) {
  return evaluate(hand, countWildRanks(hand));
}

const poker::PokerRules kRules{&kPayTable, countWildRanks, evaluate, poker::firstTenOfShuffle,
                               false, 2};

}  // namespace games::deuceswild
