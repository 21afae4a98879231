#pragma once

#include <array>
#include <string_view>

namespace games::cards {

// The deck that Blackjack and Baccarat deal from. Each game gives the cards
// its own names and values; the numbering and the faces are common.
inline constexpr int deckSize = 52;

// One card of the common table. The texts point into the table itself, so a
// face is cheap to copy.
struct Face {
  int number = 0;           // 1..52: spades, hearts, clubs, diamonds, ace to king
  int rank = 0;             // 1 ace .. 10, 11 jack, 12 queen, 13 king
  std::string_view symbol;  // "spade", "heart", "club", "diamond"
  std::string_view code;    // "s1" .. "d13"
  std::string_view image;   // "images/s1.png" .. "images/d13.png"
};

// The 52 faces in table order; entry i holds card number i + 1.
const std::array<Face, deckSize>& faceTable();
// Face by number; throws std::out_of_range outside 1..52.
const Face& faceByNumber(int number);

}  // namespace games::cards
