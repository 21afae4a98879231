#pragma once

#include <array>

#include "games/baccarat/rules.h"
#include "games/odds.h"

namespace games::baccarat {

// The chance of each winner of a round dealt from a fresh deck: every
// order of six point values, weighted by the cards that carry them.
struct WinnerChances {
  double player = 0, banker = 0, tie = 0;
};
WinnerChances winnerChances();

// A stake of one credit on the spot, paid by the table's settlement.
odds::BetOdds spotOdds(Spot spot, const WinnerChances& chances);

odds::GameOdds analyse();

}  // namespace games::baccarat
