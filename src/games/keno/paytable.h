#pragma once

// What a draw pays, by the number of spots marked and how many of them were
// caught, as multiples of the bet (the bet included: 1 returns the stake).
// Plain data, shared by the rules, the screen's pay table and the help page.

#include <array>

namespace games::keno {

inline constexpr int kBoardNumbers = 80;
inline constexpr int kDrawSize = 20;
inline constexpr int kMinSpots = 2;
inline constexpr int kMaxSpots = 10;
inline constexpr int kMaxBet = 10;

// kPayTable[spots][catches]; 0 pays nothing. One spot has no paying catch.
inline constexpr std::array<std::array<int, kMaxSpots + 1>, kMaxSpots + 1> kPayTable = {{
    {},
    {},
    {0, 1, 6},
    {0, 0, 3, 40},
    {0, 0, 1, 5, 110},
    {0, 0, 1, 2, 10, 500},
    {0, 0, 0, 1, 5, 50, 1500},
    {0, 0, 0, 1, 7, 15, 250, 5500},
    {0, 0, 0, 1, 5, 10, 50, 400, 15000},
    {0, 0, 0, 1, 3, 6, 25, 250, 6000, 10000},
    {0, 0, 0, 0, 2, 5, 12, 50, 300, 2500, 20000},
}};

// The multiple for `catches` of `spots`; 0 outside the table.
constexpr int payMultiple(int spots, int catches) {
  if (spots < 0 || spots > kMaxSpots || catches < 0 || catches > spots) return 0;
  return kPayTable[static_cast<std::size_t>(spots)][static_cast<std::size_t>(catches)];
}

// The fewest catches that pay with `spots` marked; 0 when none pays.
constexpr int lowestPayingCatch(int spots) {
  for (int c = 0; c <= spots && c <= kMaxSpots; ++c) {
    if (payMultiple(spots, c) > 0) return c;
  }
  return 0;
}

}  // namespace games::keno
