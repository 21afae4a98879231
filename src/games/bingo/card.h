#pragma once

#include <array>
#include <cstdint>

#include "engine/random.h"

namespace games::bingo {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr int kCells = kColumns * kRows;
// Each column draws from its own fifteen numbers: 1-15, 16-30, ... 61-75.
inline constexpr int kPerColumn = 15;
inline constexpr int kHighestNumber = kColumns * kPerColumn;

// Cells are numbered 1 to 25 down each column: cell 1 is the top of column
// 1, cell 5 its bottom, cell 6 the top of column 2.
constexpr int columnOf(int cell) {
  return (cell - 1) / kRows + 1;
}
constexpr int rowOf(int cell) {
  return (cell - 1) % kRows + 1;
}
constexpr int cellAt(int column, int row) {
  return (column - 1) * kRows + row;
}
// The column whose range holds the number.
constexpr int columnForNumber(int number) {
  return (number - 1) / kPerColumn + 1;
}

// A set of cells, bit (cell - 1) for each.
using CellSet = std::uint32_t;
constexpr CellSet cellBit(int cell) {
  return CellSet{1} << (cell - 1);
}
inline constexpr CellSet kAllCells = (CellSet{1} << kCells) - 1;

// One card: 25 numbers (no free cell) and the cells marked on it.
struct Card {
  std::array<int, kCells> numbers{};  // cell 1 first
  CellSet marked = 0;

  int number(int cell) const { return numbers[static_cast<std::size_t>(cell - 1)]; }
  bool isMarked(int cell) const { return (marked & cellBit(cell)) != 0; }
  // The cell holding the number, or 0 when the card does not hold it.
  int cellOf(int number) const;
};

// Five numbers of each column's range, picked by a uniform shuffle of its
// fifteen, placed ascending from the top of the column. Nothing is marked.
Card dealCard(engine::Random& random);

}  // namespace games::bingo
