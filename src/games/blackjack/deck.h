#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "games/cards/deck.h"

namespace games::blackjack {

using cards::deckSize;

// One entry of Blackjack's card table: the common face with its name and
// value. The texts point into the common table, so a card is cheap to copy
// into a hand.
struct Card {
  int number = 0;           // 1..52: spades, hearts, clubs, diamonds, ace to king
  std::string_view name;    // "A", "2" .. "10", "J", "Q", "K"
  std::string_view symbol;  // "spade", "heart", "club", "diamond"
  int value = 0;            // ace 11, court cards 10, others their face value
  std::string_view image;   // "images/s1.png" .. "images/d13.png"

  bool isAce() const { return value == 11; }
};

// The 52 cards in table order; entry i holds card number i + 1.
const std::array<Card, deckSize>& cardTable();
// Card by number; throws std::out_of_range outside 1..52.
const Card& cardByNumber(int number);
// The face image of a card number ("images/s1.png" .. "images/d13.png").
std::string_view cardImage(int number);

// A random order of the card numbers 1..52: each position takes a uniformly
// drawn entry (1 to the count left) out of the cards not yet placed.
std::vector<int> shuffle(engine::Random& random);

// A full deck whose first cards are `top`, followed by the cards not named
// there in table order. Lets a round be set up card by card.
std::vector<int> stackedDeck(std::initializer_list<int> top);

// The cards of one round in dealing order, taken one by one.
class Deck {
 public:
  Deck() = default;
  // Throws std::invalid_argument unless order holds every number 1..52 once.
  explicit Deck(std::vector<int> order);

  const std::vector<int>& randomtable() const { return order_; }
  // How many cards have been taken; the next one is entry deckIndex() + 1.
  int deckIndex() const { return static_cast<int>(taken_); }
  std::size_t remaining() const { return order_.size() - taken_; }
  // Takes the next card. Throws std::out_of_range when none is left.
  const Card& createObject();

 private:
  std::vector<int> order_;
  std::size_t taken_ = 0;
};

}  // namespace games::blackjack
