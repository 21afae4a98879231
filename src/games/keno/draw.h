#pragma once

// The draw of twenty numbers and the loss-streak help, free of any screen
// and of the store, so that the odds can be worked out from the same code.

#include <vector>

#include "engine/random.h"

namespace games::keno {

// The help owed to the next draw after a long run of losses: its first
// `balls` candidates are taken from the player's own spots.
struct DrawHelp {
  bool donateMode = false;
  int balls_Donate = 0;
};

// Losses in a row from which every further loss sets the help.
inline constexpr int kHelpAfterLosses = 10;

// The next number offered to the draw: one of `spots` while the help lasts
// (each candidate uses one up, drawn or not), else 1 to 80.
int nextCandidate(DrawHelp& help, const std::vector<int>& spots, engine::Random& random);

enum class StepResult { Drawn, Repeat, Finished };

// One step of the draw: the step after the twentieth number finishes it, a
// candidate already drawn is lost, any other is appended to `drawn`.
StepResult drawStep(std::vector<int>& drawn, DrawHelp& help, const std::vector<int>& spots,
                    engine::Random& random);

// How many of `spots` are among `drawn`.
int countCatches(const std::vector<int>& spots, const std::vector<int>& drawn);

// The help after a settled draw: cleared, then set again with 5 or 6 balls
// while the loss streak is at kHelpAfterLosses or more.
DrawHelp helpAfterSettling(int lossStreak, engine::Random& random);

}  // namespace games::keno
