/*
 * Picks the ten cards of a hand up front, either by drawing numbers and rejecting repeats or by
 * taking the top of a shuffled deck. The draw then only selects among them and needs no further
 * random numbers.
 */
#include "games/poker/ten_cards.h"

#include <algorithm>
#include <numeric>

#include "app/shuffle.h"

namespace games::poker {

TenCards drawTenCards(engine::Random& random) {
  TenCards cards{};
  std::size_t drawn = 0;
  while (drawn < cards.size()) {
    const int n = random.range(1, kDeckSize);
    // Only the filled part is searched; reaching its end means the number is new.
    if (std::find(cards.begin(), cards.begin() + drawn, n) != cards.begin() + drawn) continue;
    cards[drawn++] = n;
  }
  return cards;
}

std::vector<int> shuffledDeck(engine::Random& random) {
  std::vector<int> fresh(kDeckSize);
  std::iota(fresh.begin(), fresh.end(), 1);
  return app::shuffle(fresh, random);
}

TenCards firstTenOfShuffle(engine::Random& random) {
  const std::vector<int> deck = shuffledDeck(random);
  TenCards cards{};
  std::copy_n(deck.begin(), cards.size(), cards.begin());
  return cards;
}

Hand dealtCards(const TenCards& cards) {
  Hand hand{};
  std::copy_n(cards.begin(), kHandSize, hand.begin());
  return hand;
}

Hand drawnCards(const TenCards& cards, const std::array<bool, kHandSize>& held) {
  Hand hand = dealtCards(cards);
  for (int i = 0; i < kHandSize; ++i) {
    // Position 0 takes index 5 and position 4 takes index 9, so replacements depend on position,
    // not on how many cards are replaced.
    if (!held[i]) hand[i] = cards[kHandSize + i];
  }
  return hand;
}

}  // namespace games::poker
