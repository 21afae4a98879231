#pragma once

#include <vector>

#include "games/odds.h"

namespace games::keno {

// The chance of 0 to `spots` catches in a draw of 20 of the 80 numbers. A
// helped draw first offers `helpBalls` candidates picked among the spots
// (a repeat is lost), then fills up from the rest of the board.
std::vector<double> catchDistribution(int spots, int helpBalls = 0);

struct SpotsOdds {
  odds::BetOdds plain;    // a draw without the help
  odds::BetOdds longRun;  // with the loss-streak help, over a long visit
};

// The return of `spots` marked, per credit bet, by the pay table; the long
// run weighs the plain and the helped draw by a Markov chain over the loss
// streak.
SpotsOdds spotsOdds(int spots);

odds::GameOdds analyse();

}  // namespace games::keno
