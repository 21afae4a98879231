#pragma once

#include <array>

#include "games/poker/hand.h"
#include "games/poker/machine.h"
#include "games/poker/pay_table.h"

namespace games::deuceswild {

using poker::Hand;
using poker::RankCounts;

// Hand codes of Deuces Wild, in the pay table's order.
enum Code : int {
  kRoyalFlush = 2,
  kFourDeuces,
  kWildRoyalFlush,
  kFiveOfAKind,
  kStraightFlush,
  kFourOfAKind,
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,
};

inline constexpr std::array<poker::PayRow, 10> kPayRows = {{
    {kRoyalFlush, "Royal Flush", 400, "You won normal royal flush", "Rare win", "rf"},
    {kFourDeuces, "Four Deuces", 50, "You won four deuces", "Rare win", "fd"},
    {kWildRoyalFlush, "Wild Royal Flush", 20, "You won wild royal flush", "Rare win", "wrf"},
    {kFiveOfAKind, "Five of a Kind", 15, "You won Five of kind", "", "fk"},
    {kStraightFlush, "Straight Flush", 9, "You won Straightflush", "", "sf"},
    {kFourOfAKind, "Four of kind", 5, "You won Four of kind", "", "fok"},
    {kFullHouse, "Full House", 4, "You won Fullhouse", "", "fh"},
    {kFlush, "Flush", 3, "You won Flush", "", "flush"},
    {kStraight, "Straight", 2, "You won Straight", "", "straight"},
    {kThreeOfAKind, "Three of a Kind", 1, "You won Threekind", "", "tkind"},
}};
inline constexpr poker::PayTable kPayTable{kPayRows, "Not good enough", "You lost"};

// The counts of the poker machine, then every count of 2 or more raised by
// the deuces at the other four positions.
RankCounts countWildRanks(const Hand& hand);
// Whether the natural cards (all but the deuces) share one suit.
bool suited(const Hand& hand);
// A straight with the deuces filling the gaps (the ace only high).
bool wildStraight(const Hand& hand);

// The hand code over the wild counts, by the machine's order of tests (1:
// no win). Pure: no screen, no store.
int evaluate(const Hand& hand, const RankCounts& counts);
// The same from the five cards alone.
int handCode(const Hand& hand);

// Deuces Wild on the poker machine: the hand's ten cards are the top of a
// fresh shuffle, and there is no repeat stake.
extern const poker::PokerRules kRules;

}  // namespace games::deuceswild
