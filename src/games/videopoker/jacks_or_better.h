#pragma once

#include <array>

#include "games/poker/hand.h"
#include "games/poker/machine.h"
#include "games/poker/pay_table.h"

namespace games::videopoker {

using poker::Hand;
using poker::RankCounts;

// Hand codes of Jacks or Better, in the pay table's order.
enum Code : int {
  kRoyalFlush = 2,
  kStraightFlush,
  kFourOfAKind,
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,
  kTwoPair,
  kJacksOrBetter,
};

inline constexpr std::array<poker::PayRow, 9> kPayRows = {{
    {kRoyalFlush, "Royal flush", 250, "You won Royal flush", "Rare win", "rf"},
    {kStraightFlush, "Straight flush", 50, "You won Straight flush", "Rare win", "sf"},
    {kFourOfAKind, "Four of a kind", 20, "You won Four of a kind", "Rare win", "fk"},
    {kFullHouse, "Full house", 9, "You won Full house", "", "fh"},
    {kFlush, "Flush", 6, "You won Flush", "", "f"},
    {kStraight, "Straight", 4, "You won Straight", "", "st"},
    {kThreeOfAKind, "Three of a kind", 3, "You won Three of a kind", "", "tk"},
    {kTwoPair, "Two pair", 2, "You won Two pair", "", "tp"},
    {kJacksOrBetter, "Jacks or better", 1, "Pair of jacks or better", "", "op"},
}};
inline constexpr poker::PayTable kPayTable{kPayRows, "Not a winning hand", ""};

// The hand code of five cards over their rank counts, by the machine's
// order of tests (1: no win). Pure: no screen, no store.
int evaluate(const Hand& hand, const RankCounts& counts);
// The same from the five cards alone.
int handCode(const Hand& hand);

// The cards that make a paying hand (they pulse on the screen): all five for
// the straights, flushes and the full house, the cards of equal rank for
// four and three of a kind, the paired cards for two pair and the pair.
std::array<bool, poker::kHandSize> winningCards(const Hand& hand, int code);

// Jacks or Better on the poker machine.
extern const poker::PokerRules kRules;

}  // namespace games::videopoker
