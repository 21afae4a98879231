#pragma once

#include <vector>

#include "engine/clock.h"
#include "engine/random.h"

namespace games::poker {

// The dealer's card is entry 1 of the deck, the player's four are entries 2 to 5.
inline constexpr int kDoubleUpPicks = 4;

// Whether the dealer's card is strictly higher than each of the four.
bool dealerBeatsAll(const std::vector<int>& deck);
// A deck for one round: the generator seeded from the clock in whole
// seconds, then shuffled, and shuffled again from a fresh 1..52 for as long
// as the dealer's card beats all four of the player's.
std::vector<int> doubleUpDeck(engine::Random& random, const engine::WallClock& clock);

enum class Outcome { Won, Push, Lost };
// The chosen card against the dealer's by value alone. With wild deuces a
// chosen 2 counts 15 and beats everything; the dealer's 2 stays a 2.
Outcome compareCards(int chosen, int dealer, bool wildDeuces);

}  // namespace games::poker
