#pragma once

#include <utility>
#include <vector>

#include "games/craps/rules.h"
#include "games/odds.h"

namespace games::craps {

// How often a roll of a long game finds each point (0: the come-out), by a
// Markov chain over the phase and the point of an empty table.
std::vector<std::pair<int, double>> rollShares();

// One credit on `bet`, placed on the table `start`: its return up to its
// first decision (a win that stays up counts as taken down) and the chance
// that it wins, by a Markov chain over the table the rolls lead to.
odds::BetOdds betOdds(Bet bet, const TableState& start);
// The same, placed on a roll of a long game where the table takes it, the
// rolls spread over the points as `shares` says.
odds::BetOdds betOdds(Bet bet, const std::vector<std::pair<int, double>>& shares);

odds::GameOdds analyse();

}  // namespace games::craps
