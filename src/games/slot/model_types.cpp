/*
 * Finds a symbol's place on a circular strip and, from the three middle-row targets, cuts out the
 * three-by-three window the reels show.
 */
#include "games/slot/model_types.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace games::slot {

int stripIndex(const Strip& strip, int symbol) {
  const auto it = std::find(strip.begin(), strip.end(), symbol);
  if (it == strip.end()) {
    throw std::invalid_argument("slot strip holds no symbol " + std::to_string(symbol));
  }
  return static_cast<int>(it - strip.begin());
}

Window windowFor(const Strips& strips, const Targets& targets) {
  Window window{};
  for (int reel = 0; reel < kReels; ++reel) {
    const Strip& strip = strips[reel];
    const int p = stripIndex(strip, targets[reel]);
    // Adding kSymbols - 1 steps back one place without a negative remainder: p = 0 gives index 8,
    // the strip's last symbol.
    window[static_cast<int>(Row::Top)][reel] = strip[(p + kSymbols - 1) % kSymbols];
    window[static_cast<int>(Row::Middle)][reel] = strip[p];
    window[static_cast<int>(Row::Bottom)][reel] = strip[(p + 1) % kSymbols];
  }
  return window;
}

}  // namespace games::slot
