#pragma once

#include "engine/random.h"
#include "games/slot/model_types.h"

namespace games::slot {

// The loss streak s (spins in a row that paid nothing) and the threshold T
// above which a spin may be forced to 2-2-2.
struct Streak {
  int losses = 0;
  int threshold = 5;
};

// The symbol that fills the middle row for the draw r (1 to 1000), or 0 when
// r asks for three independent symbols. Never 9.
int fixedSymbolFor(int r);

// Moves a top prize off the rows and diagonals other than the middle line:
// applies the first of the four documented tests that holds, once.
Targets guardTopPrize(const Strips& strips, Targets targets);

// The targets for the draw r. From random, in this order: the three
// independent symbols (only when r asks for them), then, when the streak is
// above its threshold, the award draw 1 to 3 and, when that is 2, the new
// threshold (9 to 12 at bet 1, else 4 to 9). The guard runs last.
Targets decideTargets(int r, int bet, const Strips& strips, Streak& streak, engine::Random& random);

}  // namespace games::slot
