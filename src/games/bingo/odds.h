#pragma once

#include <array>

#include "games/bingo/lines.h"
#include "games/odds.h"

namespace games::bingo {

// The numbers a game calls: the first at once, then one every three seconds
// while the two-minute clock runs, so 40 (the draw order is built in well
// under three seconds).
inline constexpr int kCallsInAGame = 40;

// The chance of 0 to 12 complete lines when `calls` of the 75 numbers are
// called and the player marks every one, by inclusion and exclusion over
// the twelve lines.
std::array<double, kLineCount + 1> lineCountDistribution(int calls = kCallsInAGame);

odds::GameOdds analyse();

}  // namespace games::bingo
