/*
 * Derives what a poker evaluation asks of five cards: rank groups, an unbroken run and a common
 * suit. countRanks makes the counters that the last three functions read, and consecutive needs
 * the ascending order sortedValues gives.
 */
#include "games/poker/hand.h"

#include <algorithm>

namespace games::poker {

RankCounts countRanks(const Hand& hand) {
  RankCounts counts{1, 1, 1, 1, 1};
  for (int p = 0; p < kHandSize; ++p) {
    const int v = valueOf(hand[p]);
    bool first = true;
    for (int q = 0; q < p; ++q) first = first && valueOf(hand[q]) != v;
    // Later cards of a rank keep their 1, so a group shows up once: values 9, 13, 9, 9, 13 give 3,
    // 2, 1, 1, 1.
    if (!first) continue;
    counts[p] = static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [v](int c) { return valueOf(c) == v; }));
  }
  return counts;
}

std::array<int, kHandSize> sortedValues(const Hand& hand) {
  std::array<int, kHandSize> s{};
  std::transform(hand.begin(), hand.end(), s.begin(), valueOf);
  std::sort(s.begin(), s.end());
  return s;
}

bool consecutive(const std::array<int, kHandSize>& s) {
  for (int k = 1; k < kHandSize; ++k) {
    // A pair breaks the run too: 5, 6, 6, 7, 8 fails at k = 2, where 6 is not 5 + 2.
    if (s[k] != s[0] + k) return false;
  }
  return true;
}

bool sameSuit(const Hand& hand) {
  const int suit = suitOf(hand[0]);
  return std::all_of(hand.begin(), hand.end(), [suit](int c) { return suitOf(c) == suit; });
}

int countsEqual(const RankCounts& counts, int n) {
  return static_cast<int>(std::count(counts.begin(), counts.end(), n));
}

bool anyAtLeast(const RankCounts& counts, int n) {
  return std::any_of(counts.begin(), counts.end(), [n](int c) { return c >= n; });
}

bool groupWithAnother(const RankCounts& counts, int big, int small) {
  for (int p = 0; p < kHandSize; ++p) {
    if (counts[p] < big) continue;
    for (int q = 0; q < kHandSize; ++q) {
      // Without q != p a lone three of a kind would serve as its own pair.
      if (q != p && counts[q] >= small) return true;
    }
  }
  return false;
}

}  // namespace games::poker
