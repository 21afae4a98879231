#pragma once

#include <cstddef>
#include <functional>

#include "games/odds.h"
#include "games/roulette/wager.h"

namespace games::roulette {

// What a winning wager is paid, as a multiple of its whole stake, from the
// count of numbers it covers (repeats counted). The table's own rule is
// payoutMultiplier; a standard table pays 36 / count.
using PayoutRule = std::function<double(std::size_t covered)>;
double tablePayout(std::size_t covered);

// The wager against each of the 37 pockets of the wheel: its return per
// credit staked and the chance that it wins.
odds::BetOdds wagerOdds(const Wager& wager, const PayoutRule& rule = tablePayout);
// One chip on a spot.
Wager oneChip(const Spot& spot);

odds::GameOdds analyse();

}  // namespace games::roulette
