/*
 * Builds the 52 common card faces once, on first use, and hands out references to them by table or
 * by number. The faces, and the strings their texts refer to, sit in one static object, so both
 * last until the program ends.
 */
#include "games/cards/deck.h"

#include <stdexcept>
#include <string>

namespace games::cards {

namespace {

// Both arrays are indexed by suit and must keep the same order.
constexpr std::array<std::string_view, 4> kSymbols{"spade", "heart", "club", "diamond"};
constexpr std::array<char, 4> kLetters{'s', 'h', 'c', 'd'};

struct Tables {
  std::array<std::string, deckSize> codes, images;
  std::array<Face, deckSize> faces;

  Tables() {
    for (int i = 0; i < deckSize; ++i) {
      // Entry 22 gives suit 1 and rank 10: card number 23, code "h10".
      const int suit = i / 13;
      const int rank = i % 13 + 1;
      codes[i] = kLetters[suit] + std::to_string(rank);
      images[i] = "images/" + codes[i] + ".png";
      faces[i] = Face{i + 1, rank, kSymbols[suit], codes[i], images[i]};
    }
  }
  // The faces point into the strings; the tables stay where they were built.
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;
};

const Tables& tables() {
  static const Tables t;
  return t;
}

}  // namespace

const std::array<Face, deckSize>& faceTable() {
  return tables().faces;
}

const Face& faceByNumber(int number) {
  if (number < 1 || number > deckSize) {
    throw std::out_of_range("no card number " + std::to_string(number));
  }
  return faceTable()[static_cast<std::size_t>(number - 1)];
}

}  // namespace games::cards
