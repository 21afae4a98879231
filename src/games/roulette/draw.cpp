/*
 * Picks a wheel position from 1 to 37 and pairs it with the number that pocket holds.
 */
#include "games/roulette/draw.h"

#include "games/roulette/wheel.h"

namespace games::roulette {

Pocket drawPocket(engine::Random& random, const engine::WallClock& clock) {
  const int index = random.range(1, kPockets);
  random.seed(static_cast<std::uint64_t>(clock.seconds()));
  return {index, numberAt(index)};
}

}  // namespace games::roulette
