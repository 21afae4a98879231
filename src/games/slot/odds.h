#pragma once

#include "games/odds.h"
#include "games/slot/model_types.h"

namespace games::slot {

// One visit's machine (its strips are shuffled when it is built) at a bet
// and a number of lines: the return per credit staked over a long visit and
// the chance that a spin pays, by a Markov chain over the loss streak and
// its threshold. Each spin's outcome is enumerated over the draw of 1 to
// 1000 and the three independent symbols, through the top-prize guard.
odds::BetOdds visitOdds(const Strips& strips, int bet, int lines);

odds::GameOdds analyse();

}  // namespace games::slot
