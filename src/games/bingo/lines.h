#pragma once

#include <array>
#include <cstdint>

#include "games/bingo/card.h"

namespace games::bingo {

inline constexpr int kLineCount = 12;

// The twelve lines, each by its five cells: the rows 1 to 5, the columns 1
// to 5, then the diagonal from the top left and the one from the top right.
inline constexpr std::array<std::array<int, 5>, kLineCount> kLines = {{
    {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},
    {3, 8, 13, 18, 23},
    {4, 9, 14, 19, 24},
    {5, 10, 15, 20, 25},
    {1, 2, 3, 4, 5},
    {6, 7, 8, 9, 10},
    {11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20},
    {21, 22, 23, 24, 25},
    {1, 7, 13, 19, 25},
    {21, 17, 13, 9, 5},
}};

enum class LineShape { Row, Column, Diagonal };
// Line 1 to 12.
constexpr LineShape shapeOf(int line) {
  return line <= 5 ? LineShape::Row : line <= 10 ? LineShape::Column : LineShape::Diagonal;
}

// A set of lines, bit (line - 1) for each.
using LineSet = std::uint16_t;

// The cells of line 1 to 12.
CellSet lineCells(int line);
// The lines whose five cells are all in `marked`.
LineSet completeLines(CellSet marked);
int countLines(LineSet lines);
constexpr bool hasLine(LineSet lines, int line) {
  return ((lines >> (line - 1)) & 1U) != 0;
}

// What the pot returns when the clock runs out with `lines` complete
// lines: nothing without a line, else the pot times (lines + 1).
double payout(double pot, int lines);

}  // namespace games::bingo
