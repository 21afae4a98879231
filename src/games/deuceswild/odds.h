#pragma once

#include <iosfwd>
#include <string_view>

#include "games/odds.h"

namespace games::deuceswild {

odds::GameOdds analyse();
// The hold trainer: every hold of the hand, best first.
bool printHolds(std::string_view hand, std::ostream& out, std::ostream& err);

}  // namespace games::deuceswild
