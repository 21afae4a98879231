#pragma once

#include <vector>

#include "games/blackjack/deck.h"

namespace games::blackjack {

using Hand = std::vector<Card>;

// Every ace counts 1; one of them counts 11 when that keeps the hand at 21
// or less. A + 6 = 17, A + 6 + 10 = 17, A + A = 12, A + A + 9 = 21.
int getCardValue(const Hand& hand);

inline bool isBust(const Hand& hand) {
  return getCardValue(hand) > 21;
}

// Two cards of 21: the player's natural after the deal, or the two-card 21 of
// a split hand (paid as an ordinary 21).
inline bool isTwoCardTwentyOne(const Hand& hand) {
  return hand.size() == 2 && getCardValue(hand) == 21;
}

// A natural after the deal: one card of value 11 and one of value 10.
bool isNatural(const Card& first, const Card& second);

}  // namespace games::blackjack
