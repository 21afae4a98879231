#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace games::roulette {

enum class SpotKind {
  Zero,
  Straight,     // one number
  RowSplit,     // n and n + 3, side by side in a row of the layout
  StreetSplit,  // n and n + 1 inside a group of three
  Trio,         // 0-2-3 and 0-1-2
  Corner,
  Column,
  Dozen,
  EvenMoney,
};

inline constexpr int kSpotCount = 130;

// One bet spot: what it covers, as the "|"-joined text the table keeps and
// as numbers. `ordinal` counts the spots of its kind from 0 in table order
// (the second dozen is 1, the red spot 3).
struct Spot {
  SpotKind kind;
  int ordinal;
  std::string cover;
  std::vector<int> numbers;
};

// The 130 spots in the order the table creates them: zero, straight up,
// row splits (the row of multiples of 3 first), street splits, the trios,
// corners, columns, dozens and the six even-money spots.
const std::vector<Spot>& spots();

// "1|2|4|5" to {1, 2, 4, 5}. Throws std::invalid_argument for anything but
// numbers 0 to 36 joined by "|".
std::vector<int> splitCover(std::string_view cover);

const char* kindName(SpotKind kind);

}  // namespace games::roulette
