/*
 * Draws the deck for a double-up round and settles the chosen card against the dealer's;
 * doubleUpDeck filters its shuffles through dealerBeatsAll, so at least one of the four picks can
 * tie or win.
 */
#include "games/poker/double_up.h"

#include <cstdint>

#include "games/poker/cards.h"
#include "games/poker/ten_cards.h"

namespace games::poker {

bool dealerBeatsAll(const std::vector<int>& deck) {
  const int dealer = valueOf(deck.at(0));
  for (int i = 1; i <= kDoubleUpPicks; ++i) {
    // An equal card is enough to keep the deck: a dealer's 9 against 5, 9, 3 and 2 returns false
    // here.
    if (valueOf(deck.at(i)) >= dealer) return false;
  }
  return true;
}

std::vector<int> doubleUpDeck(engine::Random& random, const engine::WallClock& clock) {
  random.seed(static_cast<std::uint64_t>(clock.seconds()));
  std::vector<int> deck = shuffledDeck(random);
  // The generator runs on between shuffles, so each one is a new order.
  while (dealerBeatsAll(deck)) deck = shuffledDeck(random);
  return deck;
}

Outcome compareCards(int chosen, int dealer, bool wildDeuces) {
  int mine = valueOf(chosen);
  if (wildDeuces && mine == 2) mine = 15;
  const int theirs = valueOf(dealer);
  if (mine > theirs) return Outcome::Won;
  return mine == theirs ? Outcome::Push : Outcome::Lost;
}

}  // namespace games::poker
