/*
 * Holds the drawing rules, the card draw and the payments, and keeps no state of its own between
 * calls. The numbers from randomized are cut to six by roundOf, the card form of decide turns
 * those into point values, and the value form finds the winner that payment needs.
 */
#include "games/baccarat/rules.h"

#include <algorithm>
#include <stdexcept>

#include "games/baccarat/cards.h"

namespace games::baccarat {

bool bankerDraws(int bankerTotal, int card3value) {
  switch (bankerTotal) {
    case 0:
    case 1:
    case 2:
      return true;
    case 3:
      return card3value != 8;
    case 4:
      return card3value >= 2 && card3value <= 7;
    case 5:
      return card3value >= 4 && card3value <= 7;
    case 6:
      return card3value == 6 || card3value == 7;
    default:
      return false;
  }
}

Decision decide(const Values& v) {
  Decision d;
  d.playertotal = total(v.player1, v.player2);
  d.bankertotal = total(v.banker1, v.banker2);
  // The banker's draw depends on the player's third card, not on his new total. With 2 and 3 the
  // player has 5 and draws; a 6 makes 11 % 10 = 1, and a banker on 6 then draws because that card
  // was a 6.
  if (playerDraws(d.playertotal)) {
    d.playerDrew = true;
    d.card3value = v.playerThird;
    d.playertotal = total(d.playertotal, d.card3value);
    if (bankerDraws(d.bankertotal, d.card3value)) {
      d.bankerDrew = true;
      d.card4value = v.bankerThird;
      d.bankertotal = total(d.bankertotal, d.card4value);
    }
  }
  d.winner = d.playertotal > d.bankertotal   ? Winner::Player
             : d.bankertotal > d.playertotal ? Winner::Banker
                                             : Winner::Tie;
  return d;
}

Decision decide(const RoundCards& cards) {
  auto value = [&](std::size_t i) { return cardByNumber(cards[i]).value; };
  // The order of RoundCards must match the member order of Values; changing one alone would move
  // cards between the sides.
  return decide(Values{value(0), value(1), value(2), value(3), value(4), value(5)});
}

std::array<int, 13> randomized(engine::Random& random) {
  std::array<int, 13> drawn{};
  // Indexed by card number, so slot 0 stays unused.
  std::array<bool, deckSize + 1> taken{};
  // A generator stuck on taken numbers must not hang the table: after many
  // repeats the lowest free number is taken instead.
  constexpr int kMaxRepeats = 10000;
  for (int& card : drawn) {
    int n = 0;
    for (int tries = 0; tries < kMaxRepeats; ++tries) {
      n = std::clamp(random.range(1, deckSize), 1, deckSize);
      if (!taken[static_cast<std::size_t>(n)]) break;
    }
    // True only when every try hit a taken number. At most 12 numbers are taken by now, so the
    // search for a free one ends within the deck.
    if (taken[static_cast<std::size_t>(n)]) {
      n = 1;
      while (taken[static_cast<std::size_t>(n)]) ++n;
    }
    taken[static_cast<std::size_t>(n)] = true;
    card = n;
  }
  return drawn;
}

RoundCards roundOf(const std::array<int, 13>& drawn) {
  RoundCards r{};
  std::copy_n(drawn.begin(), r.size(), r.begin());
  return r;
}

int payment(const Stakes& stakes, Winner winner) {
  switch (winner) {
    case Winner::Player:
      return 2 * stakes.playerStake;
    case Winner::Banker:
      return 2 * stakes.bankerStake;
    case Winner::Tie:
      return 9 * stakes.tieStake;
  }
  return 0;
}

}  // namespace games::baccarat
