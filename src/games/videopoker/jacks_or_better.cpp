/*
 * Ranks five cards for the pay table and marks which of them earned the win. evaluate() turns
 * cards and counts into a code, winningCards() turns a code back into a card mask, and kRules
 * bundles the evaluator with the pay table for the shared poker machine.
 */
#include "games/videopoker/jacks_or_better.h"

#include <algorithm>

namespace games::videopoker {

int evaluate(const Hand& hand, const RankCounts& counts) {
  const auto s = poker::sortedValues(hand);
  const bool suited = poker::sameSuit(hand);
  const bool run = poker::consecutive(s);
  // Tested before the straight flush, which this hand also satisfies; the ace counts as 14.
  if (suited && s == std::array<int, 5>{10, 11, 12, 13, 14}) return kRoyalFlush;
  if (suited && run) return kStraightFlush;
  if (poker::anyAtLeast(counts, 4)) return kFourOfAKind;
  if (poker::groupWithAnother(counts, 3, 2)) return kFullHouse;
  if (suited) return kFlush;
  if (run) return kStraight;
  if (poker::countsEqual(counts, 3) > 0) return kThreeOfAKind;
  const int pairs = poker::countsEqual(counts, 2);
  if (pairs == 2) return kTwoPair;
  if (pairs == 1) {
    // Position i in counts is used as position i in hand, so both must describe the same cards. A
    // pair of 11s pays, a pair of 10s does not.
    const auto first = std::find(counts.begin(), counts.end(), 2) - counts.begin();
    return poker::valueOf(hand[first]) >= 11 ? kJacksOrBetter : poker::kNoWin;
  }
  return poker::kNoWin;
}

int handCode(const Hand& hand) {
  return evaluate(hand, poker::countRanks(hand));
}

std::array<bool, poker::kHandSize> winningCards(const Hand& hand, int code) {
  std::array<bool, poker::kHandSize> mask{};
  // Marks cards whose value occurs exactly size times: in 13 13 4 4 7, size 2 marks the first
  // four.
  auto ofSize = [&](int size) {
    for (int p = 0; p < poker::kHandSize; ++p) {
      const int v = poker::valueOf(hand[p]);
      mask[p] = std::count_if(hand.begin(), hand.end(),
                              [v](int c) { return poker::valueOf(c) == v; }) == size;
    }
  };
  switch (code) {
    case kRoyalFlush:
    case kStraightFlush:
    case kFullHouse:
    case kFlush:
    case kStraight:
      mask.fill(true);
      break;
    case kFourOfAKind:
      ofSize(4);
      break;
    case kThreeOfAKind:
      ofSize(3);
      break;
    case kTwoPair:
    case kJacksOrBetter:
      ofSize(2);
      break;
    default:
      break;
  }
  return mask;
}

const poker::PokerRules kRules{&kPayTable, poker::countRanks, evaluate, poker::drawTenCards, true};

}  // namespace games::videopoker
