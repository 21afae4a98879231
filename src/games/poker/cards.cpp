/*
 * Builds one fixed table of the 52 cards and answers lookups by card number. The value, suit and
 * picture lookups all go through card(), so its range check covers them too.
 */
#include "games/poker/cards.h"

#include <stdexcept>

namespace games::poker {

namespace {

constexpr std::string_view kNames[kDeckSize] = {
    "SA", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "SJ", "SQ", "SK",
    "HA", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10", "HJ", "HQ", "HK",
    "CA", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "CJ", "CQ", "CK",
    "DA", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10", "DJ", "DQ", "DK"};
constexpr std::string_view kSymbols[4] = {"spade", "heart", "club", "diamond"};
constexpr char kLetters[4] = {'s', 'h', 'c', 'd'};

std::array<Card, kDeckSize> buildTable() {
  std::array<Card, kDeckSize> table{};
  for (int n = 1; n <= kDeckSize; ++n) {
    // Card 14 gives k = 1 and suit index 1: the ace of hearts, stored with value 14. Card 13 gives
    // k = 13 and suit index 0, the king of spades.
    const int k = (n - 1) % 13 + 1;  // 1 ace .. 13 king
    table[n - 1] = Card{n, kNames[n - 1], kSymbols[(n - 1) / 13], k == 1 ? 14 : k};
  }
  return table;
}

}  // namespace

const std::array<Card, kDeckSize>& cardTable() {
  static const std::array<Card, kDeckSize> table = buildTable();
  return table;
}

const Card& card(int number) {
  if (number < 1 || number > kDeckSize) {
    throw std::out_of_range("no card number " + std::to_string(number));
  }
  return cardTable()[static_cast<std::size_t>(number - 1)];
}

int valueOf(int number) {
  return card(number).value;
}

int suitOf(int number) {
  return (card(number).number - 1) / 13;
}

// The file number is the rank counted from the ace as 1, not the value: card 14 gives h1.png, card
// 52 gives d13.png.
std::string faceImage(int number) {
  const Card& c = card(number);
  return std::string("VideoPoker/images/") + kLetters[(c.number - 1) / 13] +
         std::to_string((c.number - 1) % 13 + 1) + ".png";
}

}  // namespace games::poker
