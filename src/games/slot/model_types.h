#pragma once

#include <array>

namespace games::slot {

inline constexpr int kSymbols = 9;  // numobj; symbol 9 is the top prize
inline constexpr int kTopPrize = 9;
inline constexpr int kReels = 3;
inline constexpr int kRows = 3;
inline constexpr int kLines = 5;  // numlines
inline constexpr int kMaxBet = 3;
inline constexpr int kThemes = 1;  // numthemes

// One reel's symbols in strip order; index 0 is strip position 1. Circular.
using Strip = std::array<int, kSymbols>;
using Strips = std::array<Strip, kReels>;
// The middle-row symbols of reels 1, 2, 3.
using Targets = std::array<int, kReels>;

enum class Row { Top = 0, Middle = 1, Bottom = 2 };
// window[row][reel], reels 0-based.
using Window = std::array<std::array<int, kReels>, kRows>;

// The rows each line runs through, reel 1 to 3; line k (1-based) is
// kLineRows[k - 1] and is played when the lines played are at least k.
inline constexpr std::array<std::array<Row, kReels>, kLines> kLineRows = {{
    {Row::Middle, Row::Middle, Row::Middle},
    {Row::Top, Row::Top, Row::Top},
    {Row::Bottom, Row::Bottom, Row::Bottom},
    {Row::Top, Row::Middle, Row::Bottom},
    {Row::Bottom, Row::Middle, Row::Top},
}};

// What one winning line pays: kPayTable[bet - 1][symbol - 1]. Independent of
// the number of lines played; 9 at bet 3 is 2500 on purpose.
inline constexpr std::array<std::array<int, kSymbols>, kMaxBet> kPayTable = {{
    {20, 300, 120, 100, 80, 40, 40, 30, 600},
    {40, 600, 240, 200, 160, 80, 80, 60, 1200},
    {60, 900, 360, 300, 240, 120, 120, 90, 2500},
}};

constexpr bool allMultiplesOfTen() {
  for (const auto& row : kPayTable)
    for (int pay : row)
      if (pay % 10 != 0) return false;
  return true;
}
// Wins are paid in ten equal whole instalments.
static_assert(allMultiplesOfTen());

// 0 for a bet or symbol outside the table.
constexpr int linePay(int symbol, int bet) {
  if (bet < 1 || bet > kMaxBet || symbol < 1 || symbol > kSymbols) return 0;
  return kPayTable[bet - 1][symbol - 1];
}

// The 0-based strip index of symbol on strip; throws std::invalid_argument
// when the strip does not hold it.
int stripIndex(const Strip& strip, int symbol);

// The window shown when each reel stops with its target in the middle row:
// the neighbours on the strip above and below, taken circularly.
Window windowFor(const Strips& strips, const Targets& targets);

}  // namespace games::slot
