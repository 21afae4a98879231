#pragma once

#include <string>
#include <vector>

#include "games/poker/odds.h"

namespace games::poker {

// The coach's lines, in the hold trainer's card names and in multiples of
// the bet. The cards are named as the player sees them, left to right:
// rowDirection -1 (a row that runs from the right) names them from position
// 5 down.
// Before the draw: "HOLD SA SK SQ SJ · 6.72", or "HOLD NOTHING · 0.36".
std::string holdAdvice(const Hand& dealt, const HoldValue& best, int rowDirection = 1);
// After a draw the player held otherwise:
// "BEST HOLD SA SK SQ SJ · 6.72 · YOURS 1.50".
std::string drawVerdict(const Hand& dealt, const HoldValue& best, const HoldValue& yours,
                        int rowDirection = 1);

// The value of the player's hold among the analysed ones (best first), and
// whether it is worth as much as the best (ties count as best play).
const HoldValue& holdOf(const std::vector<HoldValue>& holds,
                        const std::array<bool, kHandSize>& held);
bool isBestPlay(const std::vector<HoldValue>& holds, const std::array<bool, kHandSize>& held);

}  // namespace games::poker
