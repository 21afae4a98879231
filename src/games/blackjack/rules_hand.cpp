/*
 * Totals a hand with every ace counted low first, and tests a dealt pair for a natural in either
 * order.
 */
#include "games/blackjack/rules_hand.h"

namespace games::blackjack {

int getCardValue(const Hand& hand) {
  int sum = 0;
  bool hasAce = false;
  for (const Card& c : hand) {
    if (c.isAce()) {
      sum += 1;
      hasAce = true;
    } else {
      sum += c.value;
    }
  }
  // Two aces at 11 would already make 22, so one lift is enough.
  if (hasAce && sum <= 11) sum += 10;
  return sum;
}

bool isNatural(const Card& first, const Card& second) {
  return (first.value == 11 && second.value == 10) || (first.value == 10 && second.value == 11);
}

}  // namespace games::blackjack
