/*
 * Builds the card table once, on first use, and hands out references into that single static
 * object, which holds both the strings and the cards that view them.
 */
#include "games/baccarat/cards.h"

#include <stdexcept>
#include <string>

namespace games::baccarat {

namespace {

constexpr std::array<std::string_view, 4> kSymbols{"spade", "heart", "club", "diamond"};
constexpr std::array<char, 4> kLetters{'s', 'h', 'c', 'd'};

struct Tables {
  std::array<std::string, deckSize> names, images;
  std::array<Card, deckSize> cards;

  Tables() {
    for (int i = 0; i < deckSize; ++i) {
      // For i = 23, suit is 1 and rank 11, giving card number 24, "h11", with value 0.
      const int suit = i / 13;
      const int rank = i % 13 + 1;
      names[i] = kLetters[suit] + std::to_string(rank);
      images[i] = "images/" + names[i] + ".png";
      cards[i] = Card{i + 1, names[i], kSymbols[suit], rank < 10 ? rank : 0, images[i]};
    }
  }
  // The cards point into the strings; the tables stay where they were built.
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;
};

const Tables& tables() {
  static const Tables t;
  return t;
}

}  // namespace

const std::array<Card, deckSize>& cardTable() {
  return tables().cards;
}

const Card& cardByNumber(int number) {
  // Checked before the cast below, where number 0 would turn into a huge index.
  if (number < 1 || number > deckSize) {
    throw std::out_of_range("no card number " + std::to_string(number));
  }
  return cardTable()[static_cast<std::size_t>(number - 1)];
}

}  // namespace games::baccarat
