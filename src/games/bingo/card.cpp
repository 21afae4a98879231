/*
 * Looks up numbers on a card and deals new cards. Each column's fifteen numbers are shuffled, five
 * are kept and sorted, and cellAt() turns column and row into the cell where each is stored.
 */
#include "games/bingo/card.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/shuffle.h"

namespace games::bingo {

int Card::cellOf(int n) const {
  const auto it = std::find(numbers.begin(), numbers.end(), n);
  return it == numbers.end() ? 0 : static_cast<int>(it - numbers.begin()) + 1;
}

Card dealCard(engine::Random& random) {
  Card card;
  for (int column = 1; column <= kColumns; ++column) {
    std::vector<int> range(kPerColumn);
    // Column 2 starts at (2 - 1) * 15 + 1 = 16 and runs to 30.
    std::iota(range.begin(), range.end(), (column - 1) * kPerColumn + 1);
    std::vector<int> picked = app::shuffle(range, random);
    picked.resize(kRows);
    // The ranges do not overlap, so sorting each column sorts the whole card.
    std::sort(picked.begin(), picked.end());
    for (int row = 1; row <= kRows; ++row) {
      card.numbers[static_cast<std::size_t>(cellAt(column, row) - 1)] =
          picked[static_cast<std::size_t>(row - 1)];
    }
  }
  return card;
}

}  // namespace games::bingo
