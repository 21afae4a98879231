#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/random.h"
#include "games/poker/machine.h"
#include "games/poker/odds.h"

namespace testing_support {

// A machine's pay table with other multipliers, best hand first: the
// standard tables of published analyses.
template <std::size_t N>
struct PayTableWith {
  std::array<games::poker::PayRow, N> rows;
  games::poker::PayTable table;
  PayTableWith(const std::array<games::poker::PayRow, N>& base, const std::array<int, N>& pays)
      : rows(base), table{rows, "", ""} {
    for (std::size_t i = 0; i < N; ++i) rows[i].multiplier = pays[i];
  }
};

// The better of two hand codes: a smaller code is a better hand, except
// the code of no win.
inline int better(int a, int b) {
  if (a == games::poker::kNoWin || b == games::poker::kNoWin) return std::max(a, b);
  return std::min(a, b);
}

// Plays hands of the machine by its own ten cards with the best hold of
// each deal; the mean payout per credit bet and its interval.
template <class Tally>
Tally playBestHolds(const games::poker::PokerRules& rules, const games::poker::DrawTables& tables,
                    int hands, std::uint64_t seed) {
  engine::SharedRandom random(seed);
  const games::poker::HandCode code = games::poker::codeOf(rules);
  Tally paid;
  for (int h = 0; h < hands; ++h) {
    const games::poker::TenCards cards = rules.nextCards(random);
    const auto best = tables.holds(games::poker::dealtCards(cards)).front();
    paid.add(rules.payTable->multiplier(code(games::poker::drawnCards(cards, best.held))));
  }
  return paid;
}

}  // namespace testing_support
