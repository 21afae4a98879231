/*
 * Collects chips into one wager and settles it as a single bet.
 */
#include "games/roulette/wager.h"

#include <algorithm>

#include "games/roulette/payout.h"

namespace games::roulette {

void Wager::add(double chip, const Spot& spot) {
  stake += chip;
  const std::vector<int> numbers = splitCover(spot.cover);
  covered.insert(covered.end(), numbers.begin(), numbers.end());
}

Settlement settle(const Wager& wager, int winning) {
  if (std::find(wager.covered.begin(), wager.covered.end(), winning) == wager.covered.end())
    return {};
  // Repeats count here: two chips on 1|2|4|5 give a size of 8, not 4.
  const int multiplier = payoutMultiplier(wager.covered.size());
  return {true, wager.stake * multiplier, multiplier};
}

}  // namespace games::roulette
