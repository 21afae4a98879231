/*
 * Draws numbers one step at a time and counts how many of the player's spots they hit. Each
 * candidate comes from the spots while help balls last, otherwise from the whole board. The loss
 * streak after a draw decides the help for the next one.
 */
#include "games/keno/draw.h"

#include <algorithm>

#include "games/keno/paytable.h"

namespace games::keno {

int nextCandidate(DrawHelp& help, const std::vector<int>& spots, engine::Random& random) {
  if (help.donateMode && help.balls_Donate > 0 && !spots.empty()) {
    --help.balls_Donate;
    const int i = random.range(1, static_cast<int>(spots.size()));
    return spots[static_cast<std::size_t>(i - 1)];
  }
  return random.range(1, kBoardNumbers);
}

StepResult drawStep(std::vector<int>& drawn, DrawHelp& help, const std::vector<int>& spots,
                    engine::Random& random) {
  // Tested before a candidate is taken, so the finishing step uses up no random number and no help
  // ball.
  if (drawn.size() >= static_cast<std::size_t>(kDrawSize)) return StepResult::Finished;
  const int n = nextCandidate(help, spots, random);
  if (std::find(drawn.begin(), drawn.end(), n) != drawn.end()) return StepResult::Repeat;
  drawn.push_back(n);
  return StepResult::Drawn;
}

int countCatches(const std::vector<int>& spots, const std::vector<int>& drawn) {
  return static_cast<int>(std::count_if(spots.begin(), spots.end(), [&](int s) {
    return std::find(drawn.begin(), drawn.end(), s) != drawn.end();
  }));
}

DrawHelp helpAfterSettling(int lossStreak, engine::Random& random) {
  if (lossStreak < kHelpAfterLosses) return {};
  // The one random draw of this rule; the odds replay the function once per outcome of it.
  return {true, random.range(5, 6)};
}

}  // namespace games::keno
