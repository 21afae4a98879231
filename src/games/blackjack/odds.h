#pragma once

#include <memory>

#include "games/blackjack/rules.h"
#include "games/odds.h"

namespace games::blackjack {

enum class Move { Stand, Hit, Double, Split };

// Expected net gain per credit of the opening stake, and the chance that the
// round pays anything back (a push returns the stake).
struct Value {
  double ev = 0;
  double hit = 0;
};

// The best play of a round dealt from a fresh deck, by recursion over the
// cards left, counted by the ten drawing values. Every total, drawing
// decision and settlement is asked of the table's own rules.
//
// Insurance costs nothing here and is always taken (worth half the opening
// stake on a win, as for even stakes); double and split are assumed covered
// by the balance. The single hand is exact: each decision knows every card
// seen. A split round is valued on the deck as it stood after the deal: the
// cards the two hands take are not taken out of it again, for the hands'
// later cards nor for the dealer's. The play of both hands is still the
// best joint one: hand 1 plays for the round, hand 2 knows hand 1's total.
class Solver {
 public:
  Solver();
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  // The round from the deal on, given the two opening cards and the up card,
  // every other card still unseen.
  Value opening(const Card& first, const Card& up, const Card& second);

  // The move for the hand in play at the table's player turn, among the
  // moves the table offers.
  Move best(const Table& table);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The whole round from a fresh deck: every ordered deal of the three seen
// cards by the 13 ranks, the up cards on every core.
Value freshDeckValue();

odds::GameOdds analyse();

}  // namespace games::blackjack
