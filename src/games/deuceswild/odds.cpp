/*
 * Both functions delegate to the shared poker code, passing it the kRules the deal screen plays
 * by, so no hand rule is repeated here.
 */
#include "games/deuceswild/odds.h"

#include "games/deuceswild/deuces_wild.h"
#include "games/poker/odds.h"

namespace games::deuceswild {

odds::GameOdds analyse() {
  return poker::machineOdds("Deuces Wild", kRules, true);
}

bool printHolds(std::string_view hand, std::ostream& out, std::ostream& err) {
  return poker::printHolds(poker::codeOf(kRules), kPayTable, hand, out, err);
}

}  // namespace games::deuceswild
