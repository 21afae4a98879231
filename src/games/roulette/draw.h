#pragma once

#include "engine/clock.h"
#include "engine/random.h"

namespace games::roulette {

struct Pocket {
  int index = 0;   // 1 to 37, in wheel order
  int number = 0;  // what that pocket holds
};

// Draws the winning pocket uniformly, then re-seeds the generator from the
// clock's whole seconds (so the first spin of a run uses the generator as
// it was).
Pocket drawPocket(engine::Random& random, const engine::WallClock& clock);

}  // namespace games::roulette
