#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/blackjack/odds.h"

namespace games::blackjack {

// "STAND", "HIT", "DOUBLE", "SPLIT".
std::string_view moveWord(Move move);

// The coach's line: every move with its value, best first, as in
// "STAND +0.213 · HIT -0.047 · DOUBLE -0.612".
std::string coachLine(const std::vector<Option>& options);
// What the coach says while the insurance is offered.
inline constexpr const char* kInsuranceAdvice =
    "INSURANCE: YES \xC2\xB7 it costs nothing at this table";

// A position for the trainer: the dealer's up card and the player's hand.
struct Position {
  Card up;
  Hand hand;
};

// "9; 10 6": the up card, a semicolon, then two or more cards of a hand
// that still has a decision. A card is its rank (A, 2 to 10 or T, J, Q, K),
// with a suit S, H, C or D before it if wished ("SA", "h10"); a rank given
// alone takes a card of it not yet named.
std::optional<Position> parsePosition(std::string_view text, std::string& error);

// `casino --odds blackjack --hand "UP; C1 C2 ..."`: every move open to the
// hand, best first; false after writing why the hand cannot be read.
bool printOptions(std::string_view text, std::ostream& out, std::ostream& err);

}  // namespace games::blackjack
