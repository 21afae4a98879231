#pragma once

#include <array>
#include <vector>

#include "engine/random.h"
#include "games/poker/cards.h"

namespace games::poker {

// The ten cards of one hand, fixed before the player bets: entries 1 to 5
// (index 0..4) are dealt to positions 1 to 5, and entry 5 + i is the only
// card that can replace position i at the draw.
using TenCards = std::array<int, 2 * kHandSize>;

// Ten distinct cards drawn one at a time, uniformly from 1 to 52; a number
// already drawn is thrown away and drawn again.
TenCards drawTenCards(engine::Random& random);

// A random order of 1..52: each place takes a uniform pick of what is left.
std::vector<int> shuffledDeck(engine::Random& random);
// The first ten entries of a shuffled deck.
TenCards firstTenOfShuffle(engine::Random& random);

// The dealt five (entries 1 to 5).
Hand dealtCards(const TenCards& cards);
// The five after the draw: held positions keep their card, position i
// takes entry 5 + i.
Hand drawnCards(const TenCards& cards, const std::array<bool, kHandSize>& held);

}  // namespace games::poker
