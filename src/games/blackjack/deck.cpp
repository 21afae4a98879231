/*
 * Builds one fixed table of the 52 cards and deals rounds from it by card number. An order of
 * numbers comes from shuffle() or stackedDeck(), the Deck constructor checks it, and
 * createObject() walks through it, looking each number up in the table. Cards are handed out as
 * references into that table, which is built on first use and shared by all decks.
 */
#include "games/blackjack/deck.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace games::blackjack {

namespace {

constexpr std::array<std::string_view, 13> kNames{"A", "2", "3",  "4", "5", "6", "7",
                                                  "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 4> kSymbols{"spade", "heart", "club", "diamond"};
constexpr std::array<char, 4> kImageLetters{'s', 'h', 'c', 'd'};

struct Tables {
  std::array<std::string, deckSize> images;
  std::array<Card, deckSize> cards;

  Tables() {
    for (int i = 0; i < deckSize; ++i) {
      const int suit = i / 13;
      const int rank = i % 13 + 1;
      // Entry 13 gives suit 1 and rank 1: card 14, the ace of hearts, "images/h1.png", worth 11.
      // Entry 51 gives suit 3 and rank 13, the king of diamonds, worth 10.
      images[i] = std::string("images/") + kImageLetters[suit] + std::to_string(rank) + ".png";
      const int value = rank == 1 ? 11 : std::min(rank, 10);
      cards[i] = Card{i + 1, kNames[rank - 1], kSymbols[suit], value, images[i]};
    }
  }
  // The cards point into images; the tables must stay where they were built.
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
  if (number < 1 || number > deckSize) {
    throw std::out_of_range("no card number " + std::to_string(number));
  }
  return cardTable()[number - 1];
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
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return order;
}

std::vector<int> stackedDeck(std::initializer_list<int> top) {
  std::vector<int> order(top);
  // A top of {10, 1} continues with 2 to 9, then 11 to 52. Repeats in top are kept, so {5, 5}
  // yields 53 entries, which the Deck constructor rejects.
  for (int n = 1; n <= deckSize; ++n) {
    if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
  }
  return order;
}

Deck::Deck(std::vector<int> order) : order_(std::move(order)) {
  std::array<bool, deckSize> seen{};
  bool valid = order_.size() == deckSize;
  for (std::size_t i = 0; valid && i < order_.size(); ++i) {
    const int n = order_[i];
    // The range test comes first because n - 1 indexes seen. With exactly 52 entries, all in range
    // and none repeated, no number can be absent.
    valid = n >= 1 && n <= deckSize && !seen[n - 1];
    if (valid) seen[n - 1] = true;
  }
  if (!valid) throw std::invalid_argument("a deck must hold every card number 1 to 52 once");
}

const Card& Deck::createObject() {
  if (taken_ >= order_.size()) throw std::out_of_range("the deck has no card left");
  return cardByNumber(order_[taken_++]);
}

}  // namespace games::blackjack
