#pragma once

// Where the pips of ranks 1 to 10 stand, as fractions of the pip field:
// x 0 left column, 0.5 middle, 1 right; y 0 top row, 1 bottom row. Pips in
// the lower half print upside down, as on a real deck.

#include <array>
#include <span>

namespace assets::cards {

struct Pip {
  double x, y;
};

std::span<const Pip> pipLayout(int rank);

}  // namespace assets::cards
