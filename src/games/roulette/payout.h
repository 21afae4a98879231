#pragma once

// The table's one payout rule: a winning wager is paid its whole stake times
// a multiplier chosen only from how many numbers it covers, repeats counted.
// Header-only, so the help page prints the same table the rules pay by.

#include <array>
#include <cstddef>
#include <span>

namespace games::roulette {

struct PayoutRow {
  int multiplier;
  std::span<const int> counts;  // the covered counts that take this row
};

inline constexpr std::array<int, 7> kCountsPayingTwo{12, 18, 24, 36, 48, 60, 72};
inline constexpr std::array<int, 8> kCountsPayingEight{4, 8, 16, 20, 28, 32, 40, 96};
inline constexpr std::array<int, 2> kCountsPayingEleven{3, 6};
inline constexpr std::array<int, 14> kCountsPayingSeventeen{2,  10, 14, 22, 26, 30, 34,
                                                            38, 42, 44, 46, 50, 52, 54};
// Every count the rows above do not hold: 1, 5, 7, 56, 64 and so on.
inline constexpr int kOtherMultiplier = 35;

// In the order they are looked up; the first row that holds the count pays.
inline constexpr std::array<PayoutRow, 4> kPayoutRows{{
    {2, kCountsPayingTwo},
    {8, kCountsPayingEight},
    {11, kCountsPayingEleven},
    {17, kCountsPayingSeventeen},
}};

constexpr int payoutMultiplier(std::size_t covered) {
  for (const PayoutRow& row : kPayoutRows)
    for (int n : row.counts)
      if (static_cast<std::size_t>(n) == covered) return row.multiplier;
  return kOtherMultiplier;
}

// The three chips, in the order of the chip buttons' values.
inline constexpr std::array<int, 3> kChipValues{10, 50, 100};

}  // namespace games::roulette
