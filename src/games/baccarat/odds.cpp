/*
 * Works out the exact chance of each winner by walking the fresh deck's point values, then turns
 * those chances into the return and hit rate of each bet. The chances are computed once and shared
 * by the three spots. Drawing and payment go through decide and payment, so a change to those
 * rules reaches the figures and needs no second copy here.
 */
#include "games/baccarat/odds.h"

#include "games/baccarat/cards.h"

namespace games::baccarat {

WinnerChances winnerChances() {
  std::array<int, 10> left{};
  for (const Card& c : cardTable()) ++left[static_cast<std::size_t>(c.value)];
  WinnerChances w;
  double total = 0;
  Values v;
  std::array<int*, 6> slots{&v.player1, &v.player2,     &v.banker1,
                            &v.banker2, &v.playerThird, &v.bankerThird};
  // Deals the six cards in order; `ways` counts the decks that give them.
  auto deal = [&](auto&& self, std::size_t slot, double ways) -> void {
    // All six slots are filled even when no third card is drawn; decide ignores the unused values,
    // and their ways still add up to the right weight.
    if (slot == slots.size()) {
      const Winner winner = decide(v).winner;
      (winner == Winner::Player ? w.player : winner == Winner::Banker ? w.banker : w.tie) += ways;
      total += ways;
      return;
    }
    for (int value = 0; value <= 9; ++value) {
      int& n = left[static_cast<std::size_t>(value)];
      if (n == 0) continue;
      *slots[slot] = value;
      // Each of the n cards left leads to the same values, so the weight grows by a factor of n:
      // with 4 of a value left, two in a row weigh 4 * 3 = 12. The count goes back up after the
      // call, so the next value sees the deck unchanged.
      const double here = ways * n--;
      self(self, slot + 1, here);
      ++n;
    }
  };
  deal(deal, 0, 1.0);
  w.player /= total, w.banker /= total, w.tie /= total;
  return w;
}

odds::BetOdds spotOdds(Spot spot, const WinnerChances& chances) {
  Stakes one;
  one.on(spot) = 1;
  odds::BetOdds b;
  const std::pair<Winner, double> outcomes[] = {{Winner::Player, chances.player},
                                                {Winner::Banker, chances.banker},
                                                {Winner::Tie, chances.tie}};
  for (auto [winner, p] : outcomes) {
    const int paid = payment(one, winner);
    // With a stake of one credit the payment is itself the return, so the tie spot gathers 9 *
    // chances.tie and nothing from the other two outcomes.
    b.rtp += p * paid;
    if (paid > 0) b.hitFrequency += p;
  }
  b.method = "exact, enumeration of the fresh deck by point values";
  return b;
}

odds::GameOdds analyse() {
  const WinnerChances chances = winnerChances();
  odds::GameOdds game;
  game.title = "Baccarat (one fresh deck)";
  const std::pair<Spot, const char*> spots[] = {
      {Spot::Player, "Player"}, {Spot::Banker, "Banker"}, {Spot::Tie, "Tie"}};
  for (auto [spot, name] : spots) {
    odds::BetOdds b = spotOdds(spot, chances);
    b.bet = name;
    game.bets.push_back(b);
  }
  game.notes.push_back("Player wins " + odds::percent(chances.player) + ", banker " +
                       odds::percent(chances.banker) + ", tie " + odds::percent(chances.tie) +
                       ". No naturals stop the draw, the banker stands when the player does, "
                       "the banker is paid without commission and a tie takes the side bets.");
  return game;
}

}  // namespace games::baccarat
