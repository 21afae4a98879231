/*
 * Binds the shared poker odds code to this game's rules and pay table, so the analysis uses the
 * same kRules as the screens.
 */
#include "games/videopoker/odds.h"

#include "games/poker/odds.h"
#include "games/videopoker/jacks_or_better.h"

namespace games::videopoker {

odds::GameOdds analyse() {
  return poker::machineOdds("Video Poker (Jacks or Better)", kRules, false);
}

bool printHolds(std::string_view hand, std::ostream& out, std::ostream& err) {
  return poker::printHolds(poker::codeOf(kRules), kPayTable, hand, out, err);
}

}  // namespace games::videopoker
