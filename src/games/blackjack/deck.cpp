/*
 * Turns the common card faces into Blackjack's cards and deals them by number. The table is built
 * once and then only read; shuffle() and stackedDeck() produce plain lists of numbers, which a
 * Deck checks on construction and then looks up in the table one at a time.
 */
#include "games/blackjack/deck.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "games/cards/deck.h"

namespace games::blackjack {

namespace {

constexpr std::array<std::string_view, 13> kNames{"A", "2", "3",  "4", "5", "6", "7",
                                                  "8", "9", "10", "J", "Q", "K"};

std::array<Card, deckSize> buildTable() {
  std::array<Card, deckSize> table;
  for (const cards::Face& f : cards::faceTable()) {
    // Rank 1 becomes 11; a queen, rank 12, is capped to 10, while a 7 stays 7.
    const int value = f.rank == 1 ? 11 : std::min(f.rank, 10);
    table[static_cast<std::size_t>(f.number - 1)] =
        Card{f.number, kNames[static_cast<std::size_t>(f.rank - 1)], f.symbol, value, f.image};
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

std::string_view cardImage(int number) {
  return cardByNumber(number).image;
}

std::vector<int> shuffle(engine::Random& random) {
  std::vector<int> left(deckSize);
  for (int i = 0; i < deckSize; ++i) left[i] = i + 1;
  std::vector<int> order;
  order.reserve(deckSize);
  while (!left.empty()) {
    const int r = random.range(1, static_cast<int>(left.size()));
    // A generator that strays outside the range must not reach past the list.
    const auto at = static_cast<std::size_t>(std::clamp(r, 1, static_cast<int>(left.size())) - 1);
    order.push_back(left[at]);
    // Removing the drawn entry rules out repeats and ends the loop. If the first two draws are
    // both 5, they place card 5 and then card 6, which has moved into its slot.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return order;
}

std::vector<int> stackedDeck(std::initializer_list<int> top) {
  std::vector<int> order(top);
  for (int n = 1; n <= deckSize; ++n) {
    // A repeated or out-of-range number in `top` stays in, making the list longer than 52, so
    // Deck's constructor rejects it.
    if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
  }
  return order;
}

Deck::Deck(std::vector<int> order) : order_(std::move(order)) {
  std::array<bool, deckSize> seen{};
  bool valid = order_.size() == deckSize;
  for (std::size_t i = 0; valid && i < order_.size(); ++i) {
    const int n = order_[i];
    // The range test must come first, as it guards the index into `seen`. With 52 entries, no
    // repeats means none is absent.
    valid = n >= 1 && n <= deckSize && !seen[n - 1];
    if (valid) seen[n - 1] = true;
  }
  if (!valid) throw std::invalid_argument("a deck must hold every card number 1 to 52 once");
}

const Card& Deck::createObject() {
  if (taken_ >= order_.size()) throw std::out_of_range("the deck has no card left");
  // The reference points into the static table, so it outlives this Deck.
  return cardByNumber(order_[taken_++]);
}

}  // namespace games::blackjack
