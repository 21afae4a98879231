#include "games/bingo/odds.h"

#include <bit>

namespace games::bingo {

std::array<double, kLineCount + 1> lineCountDistribution(int calls) {
  // allComplete[s]: the chance that every line of the set s is complete,
  // that is that all the cells they cover are among the numbers called.
  constexpr int kSets = 1 << kLineCount;
  const double deals = odds::choose(kHighestNumber, calls);
  std::array<double, kLineCount + 1> exactly{};
  for (int s = 0; s < kSets; ++s) {
    CellSet cells = 0;
    for (int line = 1; line <= kLineCount; ++line) {
      if (hasLine(static_cast<LineSet>(s), line)) cells |= lineCells(line);
    }
    const int covered = std::popcount(cells);
    const double all = odds::choose(kHighestNumber - covered, calls - covered) / deals;
    // Inclusion and exclusion: a set of t lines adds (-1)^(t-k) C(t, k) of
    // its chance to "exactly k lines".
    const int t = std::popcount(static_cast<unsigned>(s));
    for (int k = 0; k <= t; ++k) {
      const double sign = (t - k) % 2 == 0 ? 1 : -1;
      exactly[static_cast<std::size_t>(k)] += sign * odds::choose(t, k) * all;
    }
  }
  return exactly;
}

odds::GameOdds analyse() {
  const auto lines = lineCountDistribution();
  double rtp = 0;
  for (int k = 0; k <= kLineCount; ++k) rtp += lines[static_cast<std::size_t>(k)] * payout(1, k);
  odds::GameOdds game;
  game.title = "Bingo";
  game.bets.push_back(
      {"Pot", rtp, 1 - lines[0], "exact, inclusion and exclusion over the 12 lines"});
  game.notes.push_back(
      "40 of the 75 numbers are called and every one is marked; a line pays "
      "the pot x 2, k lines x (k + 1).");
  std::string spread = "Complete lines:";
  for (int k = 0; k <= 4; ++k) {
    spread += " " + std::to_string(k) + " " + odds::percent(lines[static_cast<std::size_t>(k)]) +
              (k < 4 ? "," : "");
  }
  game.notes.push_back(spread + ".");
  return game;
}

}  // namespace games::bingo
