#pragma once

#include <vector>

#include "games/roulette/spots.h"

namespace games::roulette {

// The one wager of a game: not separate bets, only the sum of every chip
// placed and every number those chips cover, in placing order, repeats kept.
struct Wager {
  double stake = 0;
  std::vector<int> covered;

  // One chip on a spot: its value joins the stake and the spot's cover,
  // split at each "|", joins the covered list.
  void add(double chip, const Spot& spot);
  void clear() { stake = 0, covered.clear(); }
};

struct Settlement {
  bool won = false;
  double paid = 0;     // stake x multiplier on a win, else 0
  int multiplier = 0;  // chosen from the covered count; 0 on a loss
};

// A wager wins when any covered entry is the winning number; it is then
// paid once, the whole stake at payoutMultiplier(covered count). The stake
// itself is not returned on top: it left the balance when it was placed.
Settlement settle(const Wager& wager, int winning);

}  // namespace games::roulette
