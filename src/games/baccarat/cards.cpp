/*
 * Derives Baccarat's table from the common face table on first use, keeps it for later calls and
 * looks cards up by number.
 */
#include "games/baccarat/cards.h"

#include <stdexcept>
#include <string>

#include "games/cards/deck.h"

namespace games::baccarat {

namespace {

std::array<Card, deckSize> buildTable() {
  std::array<Card, deckSize> table;
  for (const cards::Face& f : cards::faceTable()) {
    // The king of spades, number 13, goes to index 12 with value 0.
    table[static_cast<std::size_t>(f.number - 1)] =
        Card{f.number, f.code, f.symbol, f.rank < 10 ? f.rank : 0, f.image};
  }
  return table;
}

}  // namespace

const std::array<Card, deckSize>& cardTable() {
  static const std::array<Card, deckSize> table = buildTable();
  return table;
}

const Card& cardByNumber(int number) {
  // The common table says what lies outside 1..52.
  return cardTable()[static_cast<std::size_t>(cards::faceByNumber(number).number - 1)];
}

}  // namespace games::baccarat
