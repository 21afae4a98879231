/*
 * Turns the cell lists of the lines into bit masks at compile time, then compares marked cells
 * with them to find complete lines, which set the payout.
 */
#include "games/bingo/lines.h"

#include <bit>

namespace games::bingo {

namespace {

constexpr std::array<CellSet, kLineCount> buildMasks() {
  std::array<CellSet, kLineCount> masks{};
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    for (int cell : kLines[i]) masks[i] |= cellBit(cell);
  }
  return masks;
}

constexpr std::array<CellSet, kLineCount> kMasks = buildMasks();

}  // namespace

CellSet lineCells(int line) {
  return line >= 1 && line <= kLineCount ? kMasks[static_cast<std::size_t>(line - 1)] : 0;
}

LineSet completeLines(CellSet marked) {
  LineSet lines = 0;
  for (std::size_t i = 0; i < kMasks.size(); ++i) {
    // Comparing with the whole mask demands all five cells; four marked ones fail.
    if ((marked & kMasks[i]) == kMasks[i]) lines |= static_cast<LineSet>(1U << i);
  }
  return lines;
}

int countLines(LineSet lines) {
  return std::popcount(lines);
}

double payout(double pot, int lines) {
  // A pot of 10 with 2 lines returns 10 * 3 = 30.
  return lines > 0 ? pot * (lines + 1) : 0;
}

}  // namespace games::bingo
