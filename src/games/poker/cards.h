#pragma once

#include <array>
#include <string>
#include <string_view>

namespace games::poker {

inline constexpr int kDeckSize = 52;
inline constexpr int kHandSize = 5;

// One entry of the poker machines' card table.
struct Card {
  int number = 0;           // 1..52: spades, hearts, clubs, diamonds, ace to king
  std::string_view name;    // "SA", "S2" .. "S10", "SJ", "SQ", "SK", "HA" .. "DK"
  std::string_view symbol;  // "spade", "heart", "club", "diamond"
  int value = 0;            // 2..10, jack 11, queen 12, king 13, ace 14 (only high)
};

// The 52 cards in table order; entry i holds card number i + 1.
const std::array<Card, kDeckSize>& cardTable();
// Card by number; throws std::out_of_range outside 1..52.
const Card& card(int number);
// The rank value of a card number (ace 14).
int valueOf(int number);
// 0..3 for spades, hearts, clubs, diamonds.
int suitOf(int number);

// Five card numbers, positions 1 to 5.
using Hand = std::array<int, kHandSize>;

// The face of a card number: "VideoPoker/images/s1.png" .. "VideoPoker/images/d13.png".
std::string faceImage(int number);
// The face-down designs: after each hand, and when a table is first built.
inline constexpr const char* kBackImage = "VideoPoker/images/card_front.png";
inline constexpr const char* kFirstBackImage = "VideoPoker/images/card_front1.png";

}  // namespace games::poker
