#pragma once

#include <array>
#include <string_view>

namespace games::craps {

// The 29 fixed positions of the layout. Come and don't-come points are not
// positions: they only arise from a box bet travelling onto a number.
enum class Bet {
  Pass,
  DontPass,
  Come,
  DontCome,
  Field,
  Place4,
  Place5,
  Place6,
  Place8,
  Place9,
  Place10,
  Lay4,
  Lay5,
  Lay6,
  Lay8,
  Lay9,
  Lay10,
  Big6,
  Big8,
  AnySeven,
  Hard4,
  Hard10,
  Hard6,
  Hard8,
  Horn11,  // 1-1
  Horn66,  // 6-6
  Horn12,  // 1-2
  Horn56,  // 5-6
  AnyCraps,
};

inline constexpr int kBetCount = 29;

inline constexpr int index(Bet b) {
  return static_cast<int>(b);
}
inline constexpr Bet betAt(int i) {
  return static_cast<Bet>(i);
}

// The chip values, in the order of their buttons; the 1 is selected first.
inline constexpr std::array<int, 4> kChips{1, 5, 25, 100};

// The numbers that can become a point, in the order of their boxes.
inline constexpr std::array<int, 6> kPointNumbers{4, 5, 6, 8, 9, 10};

inline constexpr bool isPointNumber(int t) {
  return t == 4 || t == 5 || t == 6 || t == 8 || t == 9 || t == 10;
}

// Place n and Lay n for a point number n (4, 5, 6, 8, 9, 10).
inline constexpr Bet placeBet(int n) {
  switch (n) {
    case 4:
      return Bet::Place4;
    case 5:
      return Bet::Place5;
    case 6:
      return Bet::Place6;
    case 8:
      return Bet::Place8;
    case 9:
      return Bet::Place9;
    default:
      return Bet::Place10;
  }
}
inline constexpr Bet layBet(int n) {
  return betAt(index(placeBet(n)) + (index(Bet::Lay4) - index(Bet::Place4)));
}

inline constexpr bool isPlace(Bet b) {
  return index(b) >= index(Bet::Place4) && index(b) <= index(Bet::Place10);
}
inline constexpr bool isLay(Bet b) {
  return index(b) >= index(Bet::Lay4) && index(b) <= index(Bet::Lay10);
}
inline constexpr bool isProposition(Bet b) {
  return index(b) >= index(Bet::AnySeven);
}
// The number a Place or Lay bet works on.
inline constexpr int numberOf(Bet b) {
  const int i = isLay(b) ? index(b) - index(Bet::Lay4) : index(b) - index(Bet::Place4);
  return kPointNumbers[static_cast<std::size_t>(i)];
}

// A short name for logs and tests ("Place 6", "Horn 1-1").
std::string_view betName(Bet b);

}  // namespace games::craps
