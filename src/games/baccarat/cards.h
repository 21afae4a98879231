#pragma once

#include <array>
#include <string_view>

#include "games/cards/deck.h"

namespace games::baccarat {

using cards::deckSize;

// One entry of Baccarat's card table: the common face with its point value.
// The texts point into the common table.
struct Card {
  int number = 0;           // 1..52: spades, hearts, clubs, diamonds, ace to king
  std::string_view name;    // "s1" .. "s13", "h1" .. "d13" (1 ace, 11 jack, 12 queen, 13 king)
  std::string_view symbol;  // "spade", "heart", "club", "diamond"
  int value = 0;            // the point value: ace 1, 2..9 their face, tens and courts 0
  std::string_view image;   // "images/s1.png" .. "images/d13.png"
};

// The 52 cards in table order (`cardTable`); entry i holds card number i + 1.
const std::array<Card, deckSize>& cardTable();
// Card by number; throws std::out_of_range outside 1..52.
const Card& cardByNumber(int number);

}  // namespace games::baccarat
