#pragma once

// The drawing rules and the settlement of this Baccarat table, with no
// screen and no store: point values or cards in, third cards, totals,
// winner and payment out. The odds analysis calls these too.

#include <array>
#include <optional>

#include "engine/random.h"

namespace games::baccarat {

enum class Spot { Player, Banker, Tie };
enum class Winner { Player, Banker, Tie };

// The chips, in stack order (`coinfn1`, `coinfn2`, `coinfn3`).
inline constexpr std::array<int, 3> chipValues{5, 25, 50};
inline constexpr int smallestChip = 5;

// A point total: the sum of the values modulo 10.
constexpr int total(int a, int b) {
  return (a + b) % 10;
}
// The player draws a third card on 0 to 5 and stands on 6 to 9, whatever the
// banker holds (a banker's 8 or 9 does not stop him).
constexpr bool playerDraws(int playerTotal) {
  return playerTotal <= 5;
}
// Whether the banker, on bankerTotal, draws against the player's third card
// of point value card3value (0..9). Only asked when the player has drawn:
// against a standing player the banker never draws at this table.
bool bankerDraws(int bankerTotal, int card3value);

// The round told in point values (0..9): the first two cards of each side
// and the third cards that would be dealt to them.
struct Values {
  int player1 = 0, player2 = 0, banker1 = 0, banker2 = 0;
  int playerThird = 0, bankerThird = 0;
};

struct Decision {
  bool playerDrew = false, bankerDrew = false;
  int card3value = 0, card4value = 0;  // meaningful only when drawn
  int playertotal = 0, bankertotal = 0;
  Winner winner = Winner::Tie;
};

// Decides a round from its point values (`cardsonscreen`).
Decision decide(const Values& v);

// The card numbers of a round: 1 and 2 the player's, 3 and 4 the banker's,
// 5 the player's third card, 6 the banker's (`roundCards`).
using RoundCards = std::array<int, 6>;

// Decides a round from its cards. Throws std::out_of_range for a number
// outside 1..52.
Decision decide(const RoundCards& cards);

// Thirteen distinct card numbers, each drawn from 1 to 52 and drawn again
// while it repeats one already taken; the round uses the first six
// (`randomized`).
std::array<int, 13> randomized(engine::Random& random);
RoundCards roundOf(const std::array<int, 13>& drawn);

struct Stakes {
  int playerStake = 0, bankerStake = 0, tieStake = 0;
  int sum() const { return playerStake + bankerStake + tieStake; }
  int& on(Spot s) {
    return s == Spot::Player ? playerStake : s == Spot::Banker ? bankerStake : tieStake;
  }
  int on(Spot s) const {
    return s == Spot::Player ? playerStake : s == Spot::Banker ? bankerStake : tieStake;
  }
};

// What the settlement pays into the balance; the stakes left it when they
// were placed. A side's win returns twice its stake (no commission on the
// banker); a tie returns 9 times the tie stake and keeps the other two.
int payment(const Stakes& stakes, Winner winner);

}  // namespace games::baccarat
